/*
 * Checks the table of sound slots, and then that a mod's sfx bundle fills a GameModSounds through
 * that table. The table tests compare soundSlots() with a layout written out by hand and show that
 * its rows reach separate fields. The filling tests share one fixture: they put a bundle into the
 * sandbox, call ResetModSounds to start the reading, and run it to its end with finishReading or a
 * frame before they look at the fields. Position in a list carries meaning throughout, so a
 * missing or refused asset has to leave an empty entry and must not shift its neighbours.
 */
#include <gtest/gtest.h>

#include <set>

#include "testkit/content/content_fixtures.hpp"
#include "content/lookup/sound_slots.hpp"
#include "engine/bundle/zip_patch.hpp"
#include "engine/platform/log.hpp"

using namespace content;
using fixtures::Entries;

namespace {

constexpr SoundSlotKind List = SoundSlotKind::List;
constexpr SoundSlotKind Single = SoundSlotKind::Single;

// One expected row. Only the two ends of the path list are kept here, so a row such as ZEV008 with
// 9 paths is pinned by its count, its first and its last path, while a swap in the middle would go
// unnoticed. Lists with an uneven order are therefore written out in full in
// IrregularSlotsKeepTheirOrder. Where count is 0, first and last are never compared.
struct ExpectedSlot {
    const char* name;
    SoundSlotKind kind;
    // Number of paths, and so the length the filled list must have. A Single slot has 1, or 0 when
    // no asset belongs to it.
    std::size_t count;
    const char* first;
    const char* last;
};

// The layout of a mod's sound bundle, slot by slot in declaration order.
const ExpectedSlot kExpectedSlots[] = {
    {"OpenDoorSFX", List, 3, "SFX/Door/DoorOpen1", "SFX/Door/DoorOpen3"},
    {"CloseDoorSFX", List, 3, "SFX/Door/DoorClose1", "SFX/Door/DoorClose3"},
    {"OpenDoor2SFX", List, 3, "SFX/Door/Door2Open1", "SFX/Door/Door2Open3"},
    {"CloseDoor2SFX", List, 3, "SFX/Door/Door2Close1", "SFX/Door/Door2Close3"},
    {"OpenBigDoorSFX", List, 2, "SFX/Door/BigDoorOpen1", "SFX/Door/BigDoorOpen2"},
    {"CloseBigDoorSFX", List, 2, "SFX/Door/BigDoorClose1", "SFX/Door/BigDoorClose2"},
    {"OpenElevatorDoorSFX", List, 3, "SFX/Door/ElevatorOpen1", "SFX/Door/ElevatorOpen3"},
    {"CloseElevatorDoorSFX", List, 3, "SFX/Door/ElevatorClose1", "SFX/Door/ElevatorClose3"},
    {"WoodenDoorSFX", List, 3, "SFX/Door/WoodenDoorBudge", "SFX/Door/WoodenDoorClose"},
    {"DoorCheckpoint", Single, 1, "SFX/Door/DoorCheckpoint", "SFX/Door/DoorCheckpoint"},
    {"KeyCardUse", Single, 1, "SFX/Interact/KeycardUse1", "SFX/Interact/KeycardUse1"},
    {"KeyCardFailed", Single, 1, "SFX/Interact/KeycardUse2", "SFX/Interact/KeycardUse2"},
    {"ButtonUse", Single, 1, "SFX/Interact/Button", "SFX/Interact/Button"},
    {"ButtonFailed", Single, 1, "SFX/Interact/Button2", "SFX/Interact/Button2"},
    {"ScannerUse", Single, 0, "", ""},
    {"ScannerFailed", Single, 0, "", ""},
    {"OpenDoorFastSFX", Single, 1, "SFX/Door/DoorOpenFast", "SFX/Door/DoorOpenFast"},
    {"LockRoomSiren", Single, 1, "SFX/Room/LockroomSiren", "SFX/Room/LockroomSiren"},
    {"CameraSFX", Single, 1, "SFX/General/Camera", "SFX/General/Camera"},
    {"StoneDragSFX", Single, 1, "SFX/ZEV/173/StoneDrag", "SFX/ZEV/173/StoneDrag"},
    {"GunshotSFX", Single, 1, "SFX/General/Gunshot", "SFX/General/Gunshot"},
    {"Gunshot2SFX", Single, 1, "SFX/General/Gunshot2", "SFX/General/Gunshot2"},
    {"BulletMissSFX", Single, 0, "", ""},
    {"BullethitSFX", Single, 0, "", ""},
    {"TeslaIdleSFX", Single, 1, "SFX/Room/Tesla/Idle", "SFX/Room/Tesla/Idle"},
    {"TeslaActivateSFX", Single, 1, "SFX/Room/Tesla/WindUp", "SFX/Room/Tesla/WindUp"},
    {"TeslaPowerUpSFX", Single, 1, "SFX/Room/Tesla/PowerUp", "SFX/Room/Tesla/PowerUp"},
    {"TeslaShockSFX", Single, 1, "SFX/Room/Tesla/Shock", "SFX/Room/Tesla/Shock"},
    {"MagnetUpSFX", Single, 1, "SFX/Room/106Chamber/MagnetUp", "SFX/Room/106Chamber/MagnetUp"},
    {"MagnetDownSFX", Single, 1, "SFX/Room/106Chamber/MagnetDown", "SFX/Room/106Chamber/MagnetDown"},
    {"FemurBreakerSFX", Single, 1, "SFX/Room/106Chamber/FemurBreaker", "SFX/Room/106Chamber/FemurBreaker"},
    {"DecaySFX", List, 4, "SFX/ZEV/106/Decay0", "SFX/ZEV/106/Decay3"},
    {"TunnelBurstSFX", Single, 1, "SFX/Room/TunnelBurst", "SFX/Room/TunnelBurst"},
    {"RustleSFX", List, 3, "SFX/ZEV/372/Rustle0", "SFX/ZEV/372/Rustle2"},
    {"Death914SFX", Single, 1, "SFX/ZEV/914/PlayerDeath", "SFX/ZEV/914/PlayerDeath"},
    {"Use914SFX", Single, 0, "", ""},
    {"Refining914SFX", Single, 1, "SFX/ZEV/914/Refining", "SFX/ZEV/914/Refining"},
    {"DripSFX", List, 4, "SFX/Character/D9341/BloodDrip0", "SFX/Character/D9341/BloodDrip3"},
    {"LeverSFX", Single, 1, "SFX/Interact/LeverFlip", "SFX/Interact/LeverFlip"},
    {"LightSFX", Single, 1, "SFX/General/LightSwitch", "SFX/General/LightSwitch"},
    {"ButtGhostSFX", Single, 1, "SFX/ZEV/Joke/789J", "SFX/ZEV/Joke/789J"},
    {"RadioSFX", List, 2, "SFX/Radio/OhGod", "SFX/Radio/RadioAlarm"},
    {"RadioSFX2", List, 9, "SFX/Radio/zevradio0", "SFX/Radio/zevradio8"},
    {"RadioChatterSFX", List, 4, "SFX/Radio/Chatter1", "SFX/Radio/Chatter4"},
    {"RadioFranklinSFX", List, 4, "SFX/Radio/franklin1", "SFX/Radio/franklin4"},
    {"RadioSquelch", Single, 1, "SFX/Radio/squelch", "SFX/Radio/squelch"},
    {"RadioStatic", Single, 1, "SFX/Radio/static", "SFX/Radio/static"},
    {"RadioBuzz", Single, 0, "", ""},
    {"ElevatorBeepSFX", Single, 1, "SFX/General/Elevator/Beep", "SFX/General/Elevator/Beep"},
    {"ElevatorMoveSFX", Single, 1, "SFX/General/Elevator/Moving", "SFX/General/Elevator/Moving"},
    {"PickSFX", List, 4, "SFX/Interact/PickItem0", "SFX/Interact/PickItem3"},
    {"AmbientLCZSFX", List, 11, "SFX/Ambient/Zone1/Ambient1", "SFX/Ambient/Zone1/Ambient11"},
    {"AmbientHCZSFX", List, 11, "SFX/Ambient/Zone2/Ambient1", "SFX/Ambient/Zone2/Ambient11"},
    {"AmbientEZSFX", List, 12, "SFX/Ambient/Zone3/Ambient1", "SFX/Ambient/Zone3/Ambient12"},
    {"AmbientGeneralSFX", List, 15, "SFX/Ambient/General/Ambient1", "SFX/Ambient/General/Ambient15"},
    {"AmbientPreBreachSFX", List, 5, "SFX/Ambient/Pre-breach/Ambient1", "SFX/Ambient/Pre-breach/Ambient5"},
    {"OldManCorrosionSFX", List, 0, "", ""},
    {"OldManLaughSFX", Single, 0, "", ""},
    {"OldManBreathingSFX", Single, 1, "SFX/ZEV/106/Breathing", "SFX/ZEV/106/Breathing"},
    {"PocketDimensionEnterSFX", Single, 1, "SFX/Room/PocketDimension/Enter", "SFX/Room/PocketDimension/Enter"},
    {"OldManWallDecaySFX", List, 0, "", ""},
    {"Zev173SFX", List, 3, "SFX/ZEV/173/Rattle1", "SFX/ZEV/173/Rattle3"},
    {"HorrorSFX", List, 17, "SFX/Horror/Horror0", "SFX/Horror/Horror16"},
    {"IntroBangSFX", List, 3, "SFX/Room/Intro/Bang1", "SFX/Room/Intro/Bang3"},
    {"IntroLightSFX", List, 3, "SFX/Room/Intro/Light1", "SFX/Room/Intro/Light3"},
    {"Intro173VentSFX", Single, 1, "SFX/Room/Intro/173Vent", "SFX/Room/Intro/173Vent"},
    {"UlgrinGuard", List, 22, "SFX/Room/Intro/Guard/Ulgrin/BeforeDoorOpen", "SFX/Room/Intro/Guard/Ulgrin/OhAndByTheWay"},
    {"BalconyGuard", List, 5, "SFX/Room/Intro/Guard/Balcony/Alert1", "SFX/Room/Intro/Guard/Balcony/WTF2"},
    {"GuardConversations", List, 10, "SFX/Room/Intro/Guard/Conversation1a", "SFX/Room/Intro/Guard/Conversation5b"},
    {"GuardMusic", List, 5, "SFX/Room/Intro/Guard/Music1", "SFX/Room/Intro/Guard/Music5"},
    {"GuardPlayerEscape", Single, 1, "SFX/Room/Intro/Guard/PlayerEscape", "SFX/Room/Intro/Guard/PlayerEscape"},
    {"IntroFranklin", List, 6, "SFX/Room/Intro/Scientist/Franklin/Approach173", "SFX/Room/Intro/Scientist/Franklin/Refuse3"},
    {"IntroClassD", List, 3, "SFX/Room/Intro/ClassD/Breen", "SFX/Room/Intro/ClassD/Gasp"},
    {"PAOnOff", List, 2, "SFX/Room/Intro/PA/on", "SFX/Room/Intro/PA/off"},
    {"See173", Single, 1, "SFX/Room/Intro/See173", "SFX/Room/Intro/See173"},
    {"Chamber173", Single, 1, "SFX/Room/Intro/173Chamber", "SFX/Room/Intro/173Chamber"},
    {"AlarmSFX", List, 4, "SFX/Alarm/Alarm", "SFX/Alarm/Alarm5"},
    {"Alarm2SFX", List, 11, "SFX/Alarm/Alarm2_1", "SFX/Alarm/Alarm2_11"},
    {"HeartBeatSFX", Single, 1, "SFX/Character/D9341/Heartbeat", "SFX/Character/D9341/Heartbeat"},
    {"BreathSFX", List, 0, "", ""},
    {"GasBreathSFX", List, 0, "", ""},
    {"NeckSnapSFX", List, 3, "SFX/ZEV/173/NeckSnap1", "SFX/ZEV/173/NeckSnap3"},
    {"DamageSFX", List, 9, "SFX/Character/D9341/Damage1", "SFX/Character/D9341/Damage9"},
    {"CoughSFX", List, 3, "SFX/Character/D9341/Cough1", "SFX/Character/D9341/Cough3"},
    {"ApacheSFX", Single, 1, "SFX/Character/Apache/Propeller", "SFX/Character/Apache/Propeller"},
    {"blackOut", Single, 1, "SFX/Room/Blackout", "SFX/Room/Blackout"},
    {"room049Spawn", Single, 1, "SFX/Room/Room2SL049Spawn", "SFX/Room/Room2SL049Spawn"},
    {"NormalStepSFX", List, 8, "SFX/Step/Step1", "SFX/Step/Step8"},
    {"MetalStepSFX", List, 8, "SFX/Step/StepMetal1", "SFX/Step/StepMetal8"},
    {"RunNormalStepSFX", List, 8, "SFX/Step/Run1", "SFX/Step/Run8"},
    {"RunMetalStepSFX", List, 8, "SFX/Step/RunMetal1", "SFX/Step/RunMetal8"},
    {"PDStepSFX", List, 3, "SFX/Step/StepPD1", "SFX/Step/StepPD3"},
    {"ForestStepSFX", List, 3, "SFX/Step/StepForest1", "SFX/Step/StepForest3"},
    {"MTFStepSFX", List, 3, "SFX/Character/MTF/Step1", "SFX/Character/MTF/Step3"},
    {"ZEV049Step", List, 3, "SFX/ZEV/049/Step1", "SFX/ZEV/049/Step3"},
    {"ZEVStepSFX", List, 4, "SFX/Step/ZEV/StepZEV1", "SFX/Step/ZEV/StepZEV4"},
    {"Music", List, 30, "SFX/Music/012", "SFX/Music/The Dread"},
    {"Slash", List, 2, "SFX/General/Slash1", "SFX/General/Slash2"},
    {"ZEV008", List, 9, "SFX/ZEV/008/Voices0", "SFX/ZEV/008/Voices6"},
    {"ZEV012", List, 7, "SFX/ZEV/012/Speech1", "SFX/ZEV/012/Speech7"},
    {"ZEV035Idle", List, 7, "SFX/ZEV/035/Idle1", "SFX/ZEV/035/Idle7"},
    {"ZEV035Closet", List, 2, "SFX/ZEV/035/Closet1", "SFX/ZEV/035/Closet2"},
    {"ZEV035GasedKilled", List, 2, "SFX/ZEV/035/GasedKilled1", "SFX/ZEV/035/GasedKilled2"},
    {"ZEV035Gased", List, 2, "SFX/ZEV/035/Gased1", "SFX/ZEV/035/Gased2"},
    {"ZEV035GasedStop", List, 2, "SFX/ZEV/035/GasedStop1", "SFX/ZEV/035/GasedStop2"},
    {"ZEV035Help", List, 2, "SFX/ZEV/035/Help1", "SFX/ZEV/035/Help2"},
    {"ZEV035RadioHelp", List, 2, "SFX/ZEV/035/RadioHelp1", "SFX/ZEV/035/RadioHelp2"},
    {"ZEV035Escape", Single, 1, "SFX/ZEV/035/Escape", "SFX/ZEV/035/Escape"},
    {"ZEV035GasedCloset", Single, 1, "SFX/ZEV/035/GasedCloset", "SFX/ZEV/035/GasedCloset"},
    {"ZEV035GasedEscape", Single, 1, "SFX/ZEV/035/GasedEscape", "SFX/ZEV/035/GasedEscape"},
    {"ZEV035GetUp", Single, 1, "SFX/ZEV/035/GetUp", "SFX/ZEV/035/GetUp"},
    {"ZEV035KilledEscape", Single, 1, "SFX/ZEV/035/KilledEscape", "SFX/ZEV/035/KilledEscape"},
    {"ZEV035KilledGetUp", Single, 1, "SFX/ZEV/035/KilledGetUp", "SFX/ZEV/035/KilledGetUp"},
    {"ZEV049Breath", Single, 1, "SFX/ZEV/049/0492Breath", "SFX/ZEV/049/0492Breath"},
    {"ZEV049Equipped714", Single, 1, "SFX/ZEV/049/714Equipped", "SFX/ZEV/049/714Equipped"},
    {"ZEV049DetectedInChamber", Single, 1, "SFX/ZEV/049/DetectedInChamber", "SFX/ZEV/049/DetectedInChamber"},
    {"ZEV049TakeOffHazmat", Single, 1, "SFX/ZEV/049/TakeOffHazmat", "SFX/ZEV/049/TakeOffHazmat"},
    {"ZEV049kidnap", List, 2, "SFX/ZEV/049/Kidnap1", "SFX/ZEV/049/Kidnap2"},
    {"ZEV049room2sl", List, 2, "SFX/ZEV/049/Room2SL1", "SFX/ZEV/049/Room2SL2"},
    {"ZEV049searching", List, 7, "SFX/ZEV/049/Searching1", "SFX/ZEV/049/Searching7"},
    {"ZEV049spotted", List, 7, "SFX/ZEV/049/Spotted1", "SFX/ZEV/049/Spotted7"},
    {"ZEV066Notes", List, 6, "SFX/ZEV/066/Notes1", "SFX/ZEV/066/Notes6"},
    {"ZEV066Eric", List, 3, "SFX/ZEV/066/Eric1", "SFX/ZEV/066/Eric3"},
    {"ZEV066Rolling", Single, 1, "SFX/ZEV/066/Rolling", "SFX/ZEV/066/Rolling"},
    {"ZEV066Beethoven", Single, 1, "SFX/ZEV/066/Beethoven", "SFX/ZEV/066/Beethoven"},
    {"ZEV079", List, 3, "SFX/ZEV/079/GateB", "SFX/ZEV/079/TestroomWarning"},
    {"ZEV079Broadcast", List, 7, "SFX/ZEV/079/Broadcast1", "SFX/ZEV/079/Broadcast7"},
    {"ZEV096", List, 3, "SFX/ZEV/096/ElevatorSlam", "SFX/ZEV/096/Triggered"},
    {"ZEV096Guard", List, 2, "SFX/Character/Guard/096ServerRoom1", "SFX/Character/Guard/096ServerRoom2"},
    {"SuicideGuard", List, 2, "SFX/Character/Guard/SuicideGuard1", "SFX/Character/Guard/SuicideGuard2"},
    {"ZEV205", List, 2, "SFX/ZEV/205/Enter", "SFX/ZEV/205/Horror"},
    {"ZEV294dispense", List, 4, "SFX/ZEV/294/dispense0", "SFX/ZEV/294/dispense3"},
    {"ZEV294retch", List, 2, "SFX/ZEV/294/retch1", "SFX/ZEV/294/retch2"},
    {"ZEV294ew", List, 2, "SFX/ZEV/294/ew1", "SFX/ZEV/294/ew2"},
    {"ZEV294", List, 8, "SFX/ZEV/294/ahh", "SFX/ZEV/294/Vomit"},
    {"ZEV427", List, 2, "SFX/ZEV/427/Effect", "SFX/ZEV/427/Transform"},
    {"ZEV513Bell", List, 3, "SFX/ZEV/513/Bell1", "SFX/ZEV/513/Bell3"},
    {"ZEV513Refine", Single, 1, "SFX/ZEV/513/914Refine", "SFX/ZEV/513/914Refine"},
    {"ZEV682Roar", Single, 1, "SFX/ZEV/682/Roar", "SFX/ZEV/682/Roar"},
    {"ZEV860Cancer", List, 6, "SFX/ZEV/860/Cancer0", "SFX/ZEV/860/Cancer5"},
    {"ZEV860Chase", List, 2, "SFX/ZEV/860/Chase1", "SFX/ZEV/860/Chase2"},
    {"ZEV939Alert0", List, 3, "SFX/ZEV/939/0Alert1", "SFX/ZEV/939/0Alert3"},
    {"ZEV939Attack0", List, 3, "SFX/ZEV/939/0Attack1", "SFX/ZEV/939/0Attack3"},
    {"ZEV939Lure0", List, 10, "SFX/ZEV/939/0Lure1", "SFX/ZEV/939/0Lure10"},
    {"ZEV939Alert1", List, 3, "SFX/ZEV/939/1Alert1", "SFX/ZEV/939/1Alert3"},
    {"ZEV939Attack1", List, 3, "SFX/ZEV/939/1Attack1", "SFX/ZEV/939/1Attack3"},
    {"ZEV939Lure1", List, 10, "SFX/ZEV/939/1Lure1", "SFX/ZEV/939/1Lure10"},
    {"ZEV939Alert2", List, 3, "SFX/ZEV/939/2Alert1", "SFX/ZEV/939/2Alert3"},
    {"ZEV939Attack2", List, 3, "SFX/ZEV/939/2Attack1", "SFX/ZEV/939/2Attack3"},
    {"ZEV939Lure2", List, 11, "SFX/ZEV/939/2Lure1", "SFX/ZEV/939/2Lure11"},
    {"ZEV939Attack", Single, 1, "SFX/ZEV/939/attack", "SFX/ZEV/939/attack"},
    {"ZEV966Echo", List, 3, "SFX/ZEV/966/Echo1", "SFX/ZEV/966/Echo3"},
    {"ZEV966Idle", List, 3, "SFX/ZEV/966/Idle1", "SFX/ZEV/966/Idle3"},
    {"ZEV970", List, 0, "", ""},
    {"ZEV1048A", List, 2, "SFX/ZEV/1048A/Growth", "SFX/ZEV/1048A/Shriek"},
    {"ZEV1123", List, 6, "SFX/ZEV/1123/Gunshot", "SFX/ZEV/1123/Officer3"},
    {"ZEV1162BodyHorrorExchange", List, 4, "SFX/ZEV/1162/BodyHorrorExchange1", "SFX/ZEV/1162/BodyHorrorExchange4"},
    {"ZEV1162Exchange", List, 5, "SFX/ZEV/1162/Exchange0", "SFX/ZEV/1162/Exchange4"},
    {"ZEV1162NostalgiaCancer", List, 0, "", ""},
    {"ZEV1499Idle", List, 4, "SFX/ZEV/1499/Idle1", "SFX/ZEV/1499/Idle4"},
    {"ZEV1499", List, 2, "SFX/ZEV/1499/Enter", "SFX/ZEV/1499/Exit"},
    {"ZEVJoke", List, 1, "SFX/ZEV/Joke/789J", "SFX/ZEV/Joke/789J"},
    {"endings", List, 4, "SFX/Ending/GateA/EndingA1", "SFX/Ending/GateB/EndingB2"},
    {"gateA", List, 8, "SFX/Ending/GateA/106Escape", "SFX/Ending/GateA/STOPRIGHTTHERE"},
    {"gateB", List, 8, "SFX/Ending/GateB/682Battle", "SFX/Ending/GateB/Siren"},
    {"menuBreath", Single, 1, "SFX/Ending/MenuBreath", "SFX/Ending/MenuBreath"},
    {"PocketDimensionSFX", List, 4, "SFX/Room/PocketDimension/Exit", "SFX/Room/PocketDimension/TrenchPlane"},
    {"GlassBreakSFX", Single, 1, "SFX/General/GlassBreak", "SFX/General/GlassBreak"},
    {"LureSubjectIdle", List, 6, "SFX/Character/LureSubject/Idle1", "SFX/Character/LureSubject/Idle6"},
    {"LureSubjectSniffling", Single, 1, "SFX/Character/LureSubject/Sniffling", "SFX/Character/LureSubject/Sniffling"},
    {"LureSubject106Bait", Single, 1, "SFX/Character/LureSubject/106Bait", "SFX/Character/LureSubject/106Bait"},
    {"PAAnnouncement", List, 7, "SFX/Room/Intro/PA/scripted/announcement1", "SFX/Room/Intro/PA/scripted/announcement7"},
    {"PAScripted", List, 6, "SFX/Room/Intro/PA/scripted/scripted1", "SFX/Room/Intro/PA/scripted/scripted6"},
    {"mtfSFX", List, 1, "SFX/Character/MTF/Breath", "SFX/Character/MTF/Breath"},
    {"mtfAnnouncmentSFX", List, 4, "SFX/Character/MTF/Announc", "SFX/Character/MTF/AnnouncAfter2"},
    {"mtfClassDSFX", List, 0, "", ""},
    {"mtfRandomSFX", List, 7, "SFX/Character/MTF/Random1", "SFX/Character/MTF/Random7"},
    {"mtfSearchingSFX", List, 0, "", ""},
    {"mtfTargetLostSFX", List, 0, "", ""},
    {"mtfTargetTerminatedSFX", List, 4, "SFX/Character/MTF/TargetTerminated1", "SFX/Character/MTF/TargetTerminated4"},
    {"mtfThereHeIsSFX", List, 0, "", ""},
    {"mtfThreatAnnouncmentSFX", List, 5, "SFX/Character/MTF/ThreatAnnounc1", "SFX/Character/MTF/ThreatAnnouncFinal"},
    {"mtfZEV173BoxSFX", List, 3, "SFX/Character/MTF/173/Box1", "SFX/Character/MTF/173/Box3"},
    {"mtfZEV173ContSFX", List, 0, "", ""},
    {"mtfZEV173SpottedSFX", List, 3, "SFX/Character/MTF/173/Spotted1", "SFX/Character/MTF/173/Spotted3"},
    {"mtfTeslaSFX", List, 4, "SFX/Character/MTF/Tesla0", "SFX/Character/MTF/Tesla3"},
    {"mtfBlinkingSFX", Single, 1, "SFX/Character/MTF/173/BLINKING", "SFX/Character/MTF/173/BLINKING"},
    {"end_room_Janitor", Single, 1, "SFX/Character/Janitor/106Abduct", "SFX/Character/Janitor/106Abduct"},
    {"StoreRoomSFX", List, 2, "SFX/Room/Storeroom/Escape1", "SFX/Room/Storeroom/Escape2"},
    {"room2elevator", Single, 1, "SFX/Room/Room2ElevatorDeath", "SFX/Room/Room2ElevatorDeath"},
    {"Airlock", Single, 1, "SFX/Door/Airlock", "SFX/Door/Airlock"},
    {"BodyFall", Single, 1, "SFX/General/BodyFall", "SFX/General/BodyFall"},
    {"SinkholeFall", Single, 1, "SFX/Room/SinkholeFall", "SFX/Room/SinkholeFall"},
    {"WhatThe", Single, 1, "SFX/Room/Intro/WhatThe", "SFX/Room/Intro/WhatThe"},
    {"RoomAmbience", List, 13, "SFX/Ambient/Room ambience/895", "SFX/General/Hiss"},
};

TEST(SoundSlotTable, EverySlotHasItsKindCountAndPaths) {
    const auto& slots = soundSlots();
    // The loop uses one index for both tables, so unequal lengths have to end the test here; going
    // on could read past the end of the shorter one. Adding a slot means adding a row at the same
    // position in kExpectedSlots.
    ASSERT_EQ(slots.size(), std::size(kExpectedSlots));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ExpectedSlot& want = kExpectedSlots[i];
        const SoundSlot& got = slots[i];
        // Names the slot in any failure below, which would otherwise show only the compared values
        // and not the row they came from.
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.kind, want.kind);
        // This check and the next tie the kind to the two member pointers: a List row has list set
        // and single null, a Single row the reverse. The rest of the tests rely on that, as they
        // test slot.list alone to decide which pointer to follow.
        EXPECT_EQ(got.kind == List, got.list != nullptr);
        EXPECT_EQ(got.kind == Single, got.single != nullptr);
        // A wrong count ends the whole test, not just this row, because front() and back() on an
        // unexpectedly empty vector are undefined behaviour. Slots after the first wrong count are
        // not looked at in that run.
        ASSERT_EQ(got.paths.size(), want.count);
        // Rows without paths, such as ScannerUse or ZEV970, have no first or last element to read.
        if (want.count == 0) continue;
        EXPECT_EQ(got.paths.front(), want.first);
        EXPECT_EQ(got.paths.back(), want.last);
    }
}

// Compares complete lists for slots whose names do not simply count upwards. AlarmSFX goes from
// Alarm straight to Alarm3, endings has EndingB3 before EndingB2, and ZEV008 mixes two series, so
// that KillScientist1 sits at index 1 and Voices1 only at index 2. Sorting or regenerating such a
// list from a number range would change what an index refers to.
TEST(SoundSlotTable, IrregularSlotsKeepTheirOrder) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"AlarmSFX", {"SFX/Alarm/Alarm", "SFX/Alarm/Alarm3", "SFX/Alarm/Alarm4", "SFX/Alarm/Alarm5"}},
        {"endings",
         {"SFX/Ending/GateA/EndingA1", "SFX/Ending/GateA/EndingA2", "SFX/Ending/GateB/EndingB3",
          "SFX/Ending/GateB/EndingB2"}},
        {"ZEV008",
         {"SFX/ZEV/008/Voices0", "SFX/ZEV/008/KillScientist1", "SFX/ZEV/008/Voices1", "SFX/ZEV/008/KillScientist2",
          "SFX/ZEV/008/Voices2", "SFX/ZEV/008/Voices3", "SFX/ZEV/008/Voices4", "SFX/ZEV/008/Voices5",
          "SFX/ZEV/008/Voices6"}},
        {"GuardConversations",
         {"SFX/Room/Intro/Guard/Conversation1a", "SFX/Room/Intro/Guard/Conversation1b",
          "SFX/Room/Intro/Guard/Conversation2a", "SFX/Room/Intro/Guard/Conversation2b",
          "SFX/Room/Intro/Guard/Conversation3a", "SFX/Room/Intro/Guard/Conversation3b",
          "SFX/Room/Intro/Guard/Conversation4a", "SFX/Room/Intro/Guard/Conversation4b",
          "SFX/Room/Intro/Guard/Conversation5a", "SFX/Room/Intro/Guard/Conversation5b"}},
        {"ZEV1123",
         {"SFX/ZEV/1123/Gunshot", "SFX/ZEV/1123/Horror", "SFX/ZEV/1123/Touch", "SFX/ZEV/1123/Officer1",
          "SFX/ZEV/1123/Officer2", "SFX/ZEV/1123/Officer3"}},
        {"mtfThreatAnnouncmentSFX",
         {"SFX/Character/MTF/ThreatAnnounc1", "SFX/Character/MTF/ThreatAnnounc2", "SFX/Character/MTF/ThreatAnnounc3",
          "SFX/Character/MTF/ThreatAnnouncPossession", "SFX/Character/MTF/ThreatAnnouncFinal"}},
        {"RoomAmbience",
         {"SFX/Ambient/Room ambience/895", "SFX/Ambient/Room ambience/Fan", "SFX/Ambient/Room ambience/FanOff",
          "SFX/Ambient/Room ambience/FanOn", "SFX/Ambient/Room ambience/drip", "SFX/Ambient/Room ambience/fuelpump",
          "SFX/Ambient/Room ambience/lowdrone", "SFX/Ambient/Room ambience/pulsing",
          "SFX/Ambient/Room ambience/rumble", "SFX/Ambient/Room ambience/servers1",
          "SFX/Ambient/Room ambience/ventilation", "SFX/General/Camera", "SFX/General/Hiss"}},
    };
    for (auto& [name, paths] : cases) {
        const SoundSlot* slot = findSoundSlot(name);
        // The slot is looked up by name and dereferenced on the next line, so a name that is not
        // found must stop the test first.
        ASSERT_TRUE(slot) << name;
        EXPECT_EQ(slot->paths, paths) << name;
    }
}

// Shows that no two rows point at the same field. The first pass puts a clip named after its slot
// into every field, and the second pass reads all of them back. The passes must stay apart: if two
// Single rows shared a field, checking right after each write would succeed, whereas here the
// later mark has replaced the earlier one by the time the earlier row is read.
TEST(SoundSlotTable, EachRowWritesItsOwnField) {
    GameModSounds sounds;
    std::vector<engine::AudioClipPtr> marks;
    for (const SoundSlot& slot : soundSlots()) {
        marks.push_back(fixtures::clip(std::string(slot.name)));
        // The slot holds pointers to members, which become a real field only when applied to an
        // object with .* as here. The parentheses around sounds.*slot.list are needed because .*
        // binds more loosely than a member call.
        if (slot.list)
            (sounds.*slot.list).push_back(marks.back());
        else
            sounds.*slot.single = marks.back();
    }
    // marks was filled in the order of soundSlots(), so index i refers to the same row in both.
    for (std::size_t i = 0; i < soundSlots().size(); ++i) {
        const SoundSlot& slot = soundSlots()[i];
        // For two List rows sharing a field, at(0) would give both of them the first row's mark,
        // and the second row would fail the comparison.
        engine::AudioClipPtr held = slot.list ? (sounds.*slot.list).at(0) : sounds.*slot.single;
        EXPECT_EQ(held, marks[i]) << slot.name;
        if (slot.list) {
            // A size of 2 would mean that another row has pushed its mark into this list as well.
            EXPECT_EQ((sounds.*slot.list).size(), 1u) << slot.name;
        }
    }
    // The loop proves that the fields are distinct but not that they are the right ones: two rows
    // with their pointers exchanged would still read back their own marks. These two lines tie one
    // Single and one List row to the field that bears the slot's name.
    EXPECT_EQ(sounds.GunshotSFX->name, "GunshotSFX");
    EXPECT_EQ(sounds.RoomAmbience.at(0)->name, "RoomAmbience");
}

// ---- filling from a mod's sound bundle

std::string lastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Every asset of the table, each clip once, with the extension given.
Entries everySoundAsset(const std::string& extension, const std::set<std::string>& leaveOut = {}) {
    Entries entries;
    // Two slots may name the same asset: SFX/General/Camera belongs to both CameraSFX and
    // RoomAmbience, and SFX/ZEV/Joke/789J to ButtGhostSFX and ZEVJoke. The set keeps the archive
    // to one entry for each path.
    std::set<std::string> seen;
    // The same WAV bytes stand behind every name, whatever extension is asked for, so entries
    // called .mp3 contain WAV data here.
    const std::string bytes = fixtures::wavBytes();
    // leaveOut is matched against the table's own spelling, without the Assets/ prefix and without
    // the extension: "SFX/Door/DoorOpen2", not "Assets/SFX/Door/DoorOpen2.mp3". A name given in
    // the long form would match nothing and leave the entry in.
    for (const SoundSlot& slot : soundSlots())
        for (const std::string& path : slot.paths)
            if (!leaveOut.count(path) && seen.insert(path).second)
                entries.emplace_back("Assets/" + path + extension, bytes);
    return entries;
}

// GoogleTest builds a new fixture object for each test, so bundles, fields and settings changed by
// one test do not reach the next. Inside a single test they do persist, which is why the tests
// that loop over cases set their starting state again in each round.
class SoundFill : public ::testing::Test {
protected:
    // Declared before content, so it is constructed first and destroyed last, and the world never
    // outlives the sandbox.
    fixtures::ModSandbox sandbox;
    fixtures::ContentWorld content;
    // Refers into content, so it has to be declared after it. Being a reference and not a copy, it
    // shows what a reset or a fill has just done to the selected mod's fields.
    GameModSounds& sounds = content.files.SelectedMod.sounds;
    engine::QuietStderr quiet;
};

// Each slot holds, in table order, the clip named after its path, or none where the asset is missing.
void expectFilledFromTable(const GameModSounds& sounds, const std::string& extension,
                           const std::set<std::string>& missing) {
    // Walks the same table that the filling uses, so it can judge a complete, a partial or an
    // empty bundle; the caller only says which table paths have no asset. It checks the result of
    // the loading, while the table itself is checked against kExpectedSlots.
    for (const SoundSlot& slot : soundSlots()) {
        SCOPED_TRACE(std::string(slot.name));
        // Brings both kinds into one shape, so that a single clip is compared as a list of length
        // one.
        std::vector<engine::AudioClipPtr> held =
            slot.list ? sounds.*slot.list : std::vector<engine::AudioClipPtr>{sounds.*slot.single};
        // A Single slot without paths still yields one held element, which the size check below
        // would compare with 0 paths and report as an error. It is handled here and has to be
        // null. A List slot without paths needs no such treatment: 0 elements match 0 paths.
        if (slot.single && slot.paths.empty()) {
            EXPECT_FALSE(held[0]);
            continue;
        }
        // An ASSERT in a helper leaves only the helper. The calling test carries on, so it must
        // not take the checked sizes for granted when it indexes the lists afterwards.
        ASSERT_EQ(held.size(), slot.paths.size());
        for (std::size_t i = 0; i < held.size(); ++i) {
            // A missing asset still counts towards the size checked above; it must be a null entry
            // at its own index.
            if (missing.count(slot.paths[i])) {
                EXPECT_FALSE(held[i]) << slot.paths[i];
            } else {
                ASSERT_TRUE(held[i]) << slot.paths[i];
                // A clip takes the last part of its path plus the extension as its name:
                // SFX/Door/DoorOpen1 with .mp3 becomes DoorOpen1.mp3.
                EXPECT_EQ(held[i]->name, lastSegment(slot.paths[i]) + extension);
            }
        }
    }
}

TEST_F(SoundFill, EverySlotFromItsAssetsAndAMissingOneKeepsItsPlace) {
    // Clips a built-in configuration left behind must not survive the mod.
    sounds.ZEV970 = {fixtures::clip("Corpse")};
    // ZEV970 and ScannerUse have no paths in the table, so no clip from the bundle could replace
    // what is put here. They end up empty only if the old contents are really cleared.
    sounds.ScannerUse = fixtures::clip("Scanner");
    // One old clip against three table paths: had the fill appended to the list, its size would be
    // 4 and not the 3 expected below.
    sounds.OpenDoorSFX = {fixtures::clip("BuiltInDoor")};
    Entries entries = everySoundAsset(".mp3", {"SFX/Door/DoorOpen2"});
    // An asset that no slot names. It must not turn up in a list or disturb the positions of the
    // others.
    entries.emplace_back("Assets/SFX/Unlisted/Extra.mp3", fixtures::wavBytes());
    // The bundle has to be in place before the reset, since the reset is what starts reading it.
    sandbox.writeBundle("sfx", entries);

    content.files.ResetModSounds();
    content.finishReading();

    expectFilledFromTable(sounds, ".mp3", {"SFX/Door/DoorOpen2"});
    ASSERT_EQ(sounds.OpenDoorSFX.size(), 3u);
    EXPECT_EQ(sounds.OpenDoorSFX[0]->name, "DoorOpen1.mp3");
    // The gap stays at index 1, so DoorOpen3 is still found at index 2 and does not move up into
    // the place of the missing clip.
    EXPECT_FALSE(sounds.OpenDoorSFX[1]);
    EXPECT_EQ(sounds.OpenDoorSFX[2]->name, "DoorOpen3.mp3");
    EXPECT_EQ(sounds.ZEV008.at(0)->name, "Voices0.mp3");
    EXPECT_EQ(sounds.ZEV008.at(1)->name, "KillScientist1.mp3");
    EXPECT_TRUE(sounds.ZEV970.empty());
    EXPECT_FALSE(sounds.ScannerUse);
    // One asset, two slots: each slot loads a clip of its own.
    EXPECT_EQ(sounds.CameraSFX->name, "Camera.mp3");
    // Index 11 is the twelfth of the 13 RoomAmbience paths, after the eleven that lie in the Room
    // ambience folder.
    EXPECT_EQ(sounds.RoomAmbience.at(11)->name, "Camera.mp3");
    // A name alone could come from the path; a length above zero shows that audio was decoded from
    // the entry.
    EXPECT_GT(sounds.CameraSFX->length(), 0.0f);
    // The bundle is released, the clips stay; the graphics bundle is still to come.
    EXPECT_FALSE(content.files.readingBundle());
    EXPECT_EQ(content.files.fillingSounds, &sounds);
    // Only sfx was written in this test, so gfx is the one bundle still listed.
    EXPECT_EQ(content.files.notLoadedBundles, (std::vector<std::string>{"gfx"}));
}

TEST_F(SoundFill, TheBundleIsReadOffTheFrameAndFilledAtTheNextFrameStart) {
    sandbox.writeBundle("sfx", everySoundAsset(".mp3"));
    content.files.ResetModSounds();
    // Checked straight after the call, with no frame in between: the reset has to return while the
    // reading is still under way.
    EXPECT_TRUE(content.files.readingBundle());
    EXPECT_TRUE(sounds.OpenDoorSFX.empty());  // nothing decoded on the caller's frame
    // Exactly one frame, and no finishReading. All slots must be filled in that frame; a fill
    // spread over several frames would fail the check that follows.
    content.world.runFrames(1);
    expectFilledFromTable(sounds, ".mp3", {});
}

// A readable bundle with no entries still counts as read, so the table is applied and each list
// gets its full length in null entries. This differs from an unreadable bundle, where the lists
// stay at length 0.
TEST_F(SoundFill, EmptyBundleLeavesEveryEntryEmptyAtItsPlace) {
    sounds.DoorCheckpoint = fixtures::clip("BuiltInCheckpoint");
    sandbox.writeBundle("sfx", {});
    content.files.ResetModSounds();
    content.finishReading();
    // Every path of the table is declared missing, which makes the helper expect a null wherever a
    // clip would have been.
    std::set<std::string> all;
    for (const SoundSlot& slot : soundSlots()) all.insert(slot.paths.begin(), slot.paths.end());
    expectFilledFromTable(sounds, ".mp3", all);
    EXPECT_EQ(sounds.HorrorSFX.size(), 17u);
    EXPECT_EQ(sounds.Music.size(), 30u);
    // The slot has a path but the bundle lacks the asset, so the fill assigns null over the
    // earlier clip and does not leave it standing.
    EXPECT_FALSE(sounds.DoorCheckpoint);
}

// Fills the same fields repeatedly. If a reset did not empty the lists first, HorrorSFX would grow
// from 17 entries to 34, and the size check in the helper would catch it.
TEST_F(SoundFill, RepeatedResetsRefillWithoutGrowing) {
    sandbox.writeBundle("sfx", everySoundAsset(".mp3"));
    content.files.ResetModSounds();
    content.finishReading();
    // Kept for comparison after the second reset, which must load a new clip and not hand back the
    // one from the first fill.
    engine::AudioClipPtr firstFill = sounds.HorrorSFX.at(0);
    content.files.ResetModSounds();
    content.finishReading();
    expectFilledFromTable(sounds, ".mp3", {});
    EXPECT_NE(sounds.HorrorSFX.at(0), firstFill);
    // A reset while a reading is under way drops that reading rather than filling twice.
    content.files.ResetModSounds();
    // Called before finishReading, so the first of the two readings is still open. Were both
    // applied, the lists would hold twice the entries the table allows.
    content.files.ResetModSounds();
    content.finishReading();
    expectFilledFromTable(sounds, ".mp3", {});
}

TEST_F(SoundFill, TheExtensionSettingNamesEveryAsset) {
    sandbox.writeBundle("sfx", {{"Assets/SFX/Door/DoorOpenFast.ogg", fixtures::oggBytes()},
                                {"Assets/SFX/Door/DoorOpen1.mp3", fixtures::wavBytes()}});
    // Set ahead of the reset so that the reading started there already uses it.
    content.files.fileExtensionAudio = ".ogg";
    content.files.ResetModSounds();
    content.finishReading();
    ASSERT_TRUE(sounds.OpenDoorFastSFX);
    EXPECT_EQ(sounds.OpenDoorFastSFX->name, "DoorOpenFast.ogg");
    EXPECT_GT(sounds.OpenDoorFastSFX->length(), 0.0f);
    EXPECT_FALSE(sounds.OpenDoorSFX.at(0));
}

TEST_F(SoundFill, UnreadableBundleIsQueuedAndLeavesTheCatalogueEmptied) {
    // Writes a proper bundle only to get its raw bytes, from which the truncated case is cut. The
    // file in the sandbox is overwritten in each round of the loop.
    const std::string valid = [&] {
        sandbox.writeBundle("sfx", everySoundAsset(".mp3"));
        return sandbox.readRaw("sfx");
    }();
    const std::pair<const char*, std::string> cases[] = {
        {"not a zip", "ID3 this is an mp3, not a bundle"},
        {"truncated", valid.substr(0, valid.size() / 3)},
    };
    for (auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Seeded again in every round, because the round before has already emptied two of these
        // fields. Without it the second case would pass on fields that were empty from the start.
        sounds.OpenDoorSFX = {fixtures::clip("BuiltInDoor")};
        sounds.GunshotSFX = fixtures::clip("BuiltInGunshot");
        sounds.blackOut = fixtures::clip("BuiltInBlackout");
        // Cleared so that the exact comparison below speaks for this round alone.
        content.files.notLoadedBundles.clear();
        sandbox.writeRaw("sfx", bytes);
        // Lives for one round and is created before the reset, so a message logged for the first
        // case cannot satisfy the check for the second.
        engine::LogCapture log;

        content.files.ResetModSounds();
        content.finishReading();

        EXPECT_TRUE(log.contains("Mod 'testmod': the sfx bundle cannot be read:"));
        // The failed sfx bundle is listed along with gfx, in that order; after a successful sfx
        // reading only gfx remains.
        EXPECT_EQ(content.files.notLoadedBundles, (std::vector<std::string>{"sfx", "gfx"}));
        EXPECT_FALSE(content.files.readingBundle());
        // Length 0 and not 3: the old clips are gone, but the table was never applied, so there
        // are not even null entries. Code that indexes this list has to reckon with that.
        EXPECT_TRUE(sounds.OpenDoorSFX.empty());
        EXPECT_FALSE(sounds.GunshotSFX);
        // Kept until a refill assigns it anew.
        ASSERT_TRUE(sounds.blackOut);
        EXPECT_EQ(sounds.blackOut->name, "BuiltInBlackout");
    }
}

// In each case the first entry is an unusable DoorOpen1 and the second a good DoorOpen3. One bad
// entry must not cost the rest of the bundle, so the list has to come out as null, null, clip;
// index 1 is null because DoorOpen2 is not in the bundle at all.
TEST_F(SoundFill, BadEntriesAreSkippedAndTheRestIsRead) {
    const std::string door3 = "Assets/SFX/Door/DoorOpen3.mp3";
    struct Case {
        const char* what;
        Entries entries;
        // Set when the size recorded in the archive is to be altered after writing, because the
        // entry's contents are ordinary.
        bool forgeFirstEntrySize;
        const char* logged;
    };
    const Case cases[] = {
        {"name climbing out of the bundle",
         {{"Assets/SFX/../SFX/Door/DoorOpen1.mp3", fixtures::wavBytes()}, {door3, fixtures::wavBytes()}},
         false,
         "'Assets/SFX/../SFX/Door/DoorOpen1.mp3' refused"},
        {"entry claiming more than the cap",
         {{"Assets/SFX/Door/DoorOpen1.mp3", fixtures::wavBytes()}, {door3, fixtures::wavBytes()}},
         true,
         "claims 3000000000 bytes, more than the limit"},
        {"entry that is no sound", {{"Assets/SFX/Door/DoorOpen1.mp3", "no audio here"}, {door3, fixtures::wavBytes()}},
         false,
         "Mod clip Assets/SFX/Door/DoorOpen1.mp3 skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox.writeBundle("sfx", c.entries);
        // The bundle is written normally, read back, altered and written again. The claimed
        // 3000000000 fits an unsigned 32-bit number, which ends at 4294967295, but not a signed
        // one, which ends at 2147483647. The real data stays small, so the refusal has to rest on
        // the claimed size.
        if (c.forgeFirstEntrySize) sandbox.writeRaw("sfx", withClaimedSize(sandbox.readRaw("sfx"), 3000000000u));
        engine::LogCapture log;

        content.files.ResetModSounds();
        content.finishReading();

        EXPECT_TRUE(log.contains(c.logged));
        // Guards the direct indexing below; index 2 exists only if the whole table row was
        // applied.
        ASSERT_EQ(sounds.OpenDoorSFX.size(), 3u);
        EXPECT_FALSE(sounds.OpenDoorSFX[0]);
        ASSERT_TRUE(sounds.OpenDoorSFX[2]);
        EXPECT_EQ(sounds.OpenDoorSFX[2]->name, "DoorOpen3.mp3");
    }
}

// Calls LoadModBundle directly, without a reset, to look at the check of the mod's name alone.
// Such a name is logged but not queued: notLoadedBundles stays empty, unlike after a bundle that
// was found and could not be read.
TEST_F(SoundFill, ModNameThatIsNoFolderNameReadsNothing) {
    for (const char* name : {"../testmod", "", "a/b"}) {
        engine::LogCapture log;
        content.files.SelectedMod.modName = name;
        // Starts every name with an empty list, so that an entry found afterwards can only come
        // from this call.
        content.files.notLoadedBundles.clear();
        content.files.LoadModBundle("sfx");
        EXPECT_TRUE(log.contains("is not a folder name")) << name;
        EXPECT_TRUE(content.files.notLoadedBundles.empty()) << name;
    }
}

}  // namespace
