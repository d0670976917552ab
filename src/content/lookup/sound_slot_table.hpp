#pragma once
// Every slot of the sound catalogue, in declaration order, with the asset
// paths a mod's sound bundle fills it from (each path + the sound extension,
// below "Assets/"). LIST slots always receive exactly as many entries as they
// have paths, so every clip keeps its position; a slot with no paths is never
// filled from a bundle. This one table declares the catalogue's fields and
// drives its fill, so the two cannot drift apart.
//
// Path notation: at(path); series(prefix, first, last) appends each number;
// in(folder, {names}); join({parts}) concatenates; none().
#define CONTENT_SOUND_SLOTS(LIST, ONE) \
    LIST(OpenDoorSFX, series("SFX/Door/DoorOpen", 1, 3)) \
    LIST(CloseDoorSFX, series("SFX/Door/DoorClose", 1, 3)) \
    LIST(OpenDoor2SFX, series("SFX/Door/Door2Open", 1, 3)) \
    LIST(CloseDoor2SFX, series("SFX/Door/Door2Close", 1, 3)) \
    LIST(OpenBigDoorSFX, series("SFX/Door/BigDoorOpen", 1, 2)) \
    LIST(CloseBigDoorSFX, series("SFX/Door/BigDoorClose", 1, 2)) \
    LIST(OpenElevatorDoorSFX, series("SFX/Door/ElevatorOpen", 1, 3)) \
    LIST(CloseElevatorDoorSFX, series("SFX/Door/ElevatorClose", 1, 3)) \
    LIST(WoodenDoorSFX, in("SFX/Door/", {"WoodenDoorBudge", "WoodenDoorOpen", "WoodenDoorClose"})) \
    ONE(DoorCheckpoint, at("SFX/Door/DoorCheckpoint")) \
    ONE(KeyCardUse, at("SFX/Interact/KeycardUse1")) \
    ONE(KeyCardFailed, at("SFX/Interact/KeycardUse2")) \
    ONE(ButtonUse, at("SFX/Interact/Button")) \
    ONE(ButtonFailed, at("SFX/Interact/Button2")) \
    ONE(ScannerUse, none()) \
    ONE(ScannerFailed, none()) \
    ONE(OpenDoorFastSFX, at("SFX/Door/DoorOpenFast")) \
    ONE(LockRoomSiren, at("SFX/Room/LockroomSiren")) \
    ONE(CameraSFX, at("SFX/General/Camera")) \
    ONE(StoneDragSFX, at("SFX/ZEV/173/StoneDrag")) \
    ONE(GunshotSFX, at("SFX/General/Gunshot")) \
    ONE(Gunshot2SFX, at("SFX/General/Gunshot2")) \
    ONE(BulletMissSFX, none()) \
    ONE(BullethitSFX, none()) \
    ONE(TeslaIdleSFX, at("SFX/Room/Tesla/Idle")) \
    ONE(TeslaActivateSFX, at("SFX/Room/Tesla/WindUp")) \
    ONE(TeslaPowerUpSFX, at("SFX/Room/Tesla/PowerUp")) \
    ONE(TeslaShockSFX, at("SFX/Room/Tesla/Shock")) \
    ONE(MagnetUpSFX, at("SFX/Room/106Chamber/MagnetUp")) \
    ONE(MagnetDownSFX, at("SFX/Room/106Chamber/MagnetDown")) \
    ONE(FemurBreakerSFX, at("SFX/Room/106Chamber/FemurBreaker")) \
    LIST(DecaySFX, series("SFX/ZEV/106/Decay", 0, 3)) \
    ONE(TunnelBurstSFX, at("SFX/Room/TunnelBurst")) \
    LIST(RustleSFX, series("SFX/ZEV/372/Rustle", 0, 2)) \
    ONE(Death914SFX, at("SFX/ZEV/914/PlayerDeath")) \
    ONE(Use914SFX, none()) \
    ONE(Refining914SFX, at("SFX/ZEV/914/Refining")) \
    LIST(DripSFX, series("SFX/Character/D9341/BloodDrip", 0, 3)) \
    ONE(LeverSFX, at("SFX/Interact/LeverFlip")) \
    ONE(LightSFX, at("SFX/General/LightSwitch")) \
    ONE(ButtGhostSFX, at("SFX/ZEV/Joke/789J")) \
    LIST(RadioSFX, in("SFX/Radio/", {"OhGod", "RadioAlarm"})) \
    LIST(RadioSFX2, series("SFX/Radio/zevradio", 0, 8)) \
    LIST(RadioChatterSFX, series("SFX/Radio/Chatter", 1, 4)) \
    LIST(RadioFranklinSFX, series("SFX/Radio/franklin", 1, 4)) \
    ONE(RadioSquelch, at("SFX/Radio/squelch")) \
    ONE(RadioStatic, at("SFX/Radio/static")) \
    ONE(RadioBuzz, none()) \
    ONE(ElevatorBeepSFX, at("SFX/General/Elevator/Beep")) \
    ONE(ElevatorMoveSFX, at("SFX/General/Elevator/Moving")) \
    LIST(PickSFX, series("SFX/Interact/PickItem", 0, 3)) \
    LIST(AmbientLCZSFX, series("SFX/Ambient/Zone1/Ambient", 1, 11)) \
    LIST(AmbientHCZSFX, series("SFX/Ambient/Zone2/Ambient", 1, 11)) \
    LIST(AmbientEZSFX, series("SFX/Ambient/Zone3/Ambient", 1, 12)) \
    LIST(AmbientGeneralSFX, series("SFX/Ambient/General/Ambient", 1, 15)) \
    LIST(AmbientPreBreachSFX, series("SFX/Ambient/Pre-breach/Ambient", 1, 5)) \
    LIST(OldManCorrosionSFX, none()) \
    ONE(OldManLaughSFX, none()) \
    ONE(OldManBreathingSFX, at("SFX/ZEV/106/Breathing")) \
    ONE(PocketDimensionEnterSFX, at("SFX/Room/PocketDimension/Enter")) \
    LIST(OldManWallDecaySFX, none()) \
    LIST(Zev173SFX, series("SFX/ZEV/173/Rattle", 1, 3)) \
    LIST(HorrorSFX, series("SFX/Horror/Horror", 0, 16)) \
    LIST(IntroBangSFX, series("SFX/Room/Intro/Bang", 1, 3)) \
    LIST(IntroLightSFX, series("SFX/Room/Intro/Light", 1, 3)) \
    ONE(Intro173VentSFX, at("SFX/Room/Intro/173Vent")) \
    LIST(UlgrinGuard, join({in("SFX/Room/Intro/Guard/Ulgrin/", {"BeforeDoorOpen", "CellGas1", "CellGas2",          \
        "Escort1", "Escort2"}), series("SFX/Room/Intro/Guard/Ulgrin/EscortDone", 1, 5),                            \
        in("SFX/Room/Intro/Guard/Ulgrin/", {"EscortKill1", "EscortKill2", "EscortPissedOff1",                      \
        "EscortPissedOff2", "EscortRefuse1", "EscortRefuse2", "EscortRun", "EscortTerminated", "ExitCell",         \
        "ExitCellRefuse1", "ExitCellRefuse2", "OhAndByTheWay"})})) \
    LIST(BalconyGuard, in("SFX/Room/Intro/Guard/Balcony/", {"Alert1", "Alert2", "OhSh", "WTF1", "WTF2"})) \
    LIST(GuardConversations, in("SFX/Room/Intro/Guard/", {"Conversation1a", "Conversation1b", "Conversation2a",    \
        "Conversation2b", "Conversation3a", "Conversation3b", "Conversation4a", "Conversation4b",                  \
        "Conversation5a", "Conversation5b"})) \
    LIST(GuardMusic, series("SFX/Room/Intro/Guard/Music", 1, 5)) \
    ONE(GuardPlayerEscape, at("SFX/Room/Intro/Guard/PlayerEscape")) \
    LIST(IntroFranklin, in("SFX/Room/Intro/Scientist/Franklin/", {"Approach173", "EnterChamber", "Problem",        \
        "Refuse1", "Refuse2", "Refuse3"})) \
    LIST(IntroClassD, in("SFX/Room/Intro/ClassD/", {"Breen", "DontLikeThis", "Gasp"})) \
    LIST(PAOnOff, in("SFX/Room/Intro/PA/", {"on", "off"})) \
    ONE(See173, at("SFX/Room/Intro/See173")) \
    ONE(Chamber173, at("SFX/Room/Intro/173Chamber")) \
    LIST(AlarmSFX, join({in("SFX/Alarm/", {"Alarm"}), series("SFX/Alarm/Alarm", 3, 5)})) \
    LIST(Alarm2SFX, series("SFX/Alarm/Alarm2_", 1, 11)) \
    ONE(HeartBeatSFX, at("SFX/Character/D9341/Heartbeat")) \
    LIST(BreathSFX, none()) \
    LIST(GasBreathSFX, none()) \
    LIST(NeckSnapSFX, series("SFX/ZEV/173/NeckSnap", 1, 3)) \
    LIST(DamageSFX, series("SFX/Character/D9341/Damage", 1, 9)) \
    LIST(CoughSFX, series("SFX/Character/D9341/Cough", 1, 3)) \
    ONE(ApacheSFX, at("SFX/Character/Apache/Propeller")) \
    ONE(blackOut, at("SFX/Room/Blackout")) \
    ONE(room049Spawn, at("SFX/Room/Room2SL049Spawn")) \
    LIST(NormalStepSFX, series("SFX/Step/Step", 1, 8)) \
    LIST(MetalStepSFX, series("SFX/Step/StepMetal", 1, 8)) \
    LIST(RunNormalStepSFX, series("SFX/Step/Run", 1, 8)) \
    LIST(RunMetalStepSFX, series("SFX/Step/RunMetal", 1, 8)) \
    LIST(PDStepSFX, series("SFX/Step/StepPD", 1, 3)) \
    LIST(ForestStepSFX, series("SFX/Step/StepForest", 1, 3)) \
    LIST(MTFStepSFX, series("SFX/Character/MTF/Step", 1, 3)) \
    LIST(ZEV049Step, series("SFX/ZEV/049/Step", 1, 3)) \
    LIST(ZEVStepSFX, series("SFX/Step/ZEV/StepZEV", 1, 4)) \
    LIST(Music, in("SFX/Music/", {"012", "012Golgotha", "049Chase", "079", "096", "096Angered", "096Chase",        \
        "106", "178", "205", "420J", "914", "1123", "1499", "8601", "8601Cancer", "Ending", "EntranceZone",        \
        "GateA", "GateB1", "GateB2", "HaveMercyOnMe(Choir)", "HaveMercyOnMe(NoChoir)", "HeavyContainment",         \
        "Intro", "Menu", "PD", "Room3Storage", "Room049", "The Dread"})) \
    LIST(Slash, in("SFX/General/", {"Slash1", "Slash2"})) \
    LIST(ZEV008, join({in("SFX/ZEV/008/", {"Voices0", "KillScientist1", "Voices1", "KillScientist2"}),             \
        series("SFX/ZEV/008/Voices", 2, 6)})) \
    LIST(ZEV012, series("SFX/ZEV/012/Speech", 1, 7)) \
    LIST(ZEV035Idle, series("SFX/ZEV/035/Idle", 1, 7)) \
    LIST(ZEV035Closet, series("SFX/ZEV/035/Closet", 1, 2)) \
    LIST(ZEV035GasedKilled, series("SFX/ZEV/035/GasedKilled", 1, 2)) \
    LIST(ZEV035Gased, series("SFX/ZEV/035/Gased", 1, 2)) \
    LIST(ZEV035GasedStop, series("SFX/ZEV/035/GasedStop", 1, 2)) \
    LIST(ZEV035Help, series("SFX/ZEV/035/Help", 1, 2)) \
    LIST(ZEV035RadioHelp, series("SFX/ZEV/035/RadioHelp", 1, 2)) \
    ONE(ZEV035Escape, at("SFX/ZEV/035/Escape")) \
    ONE(ZEV035GasedCloset, at("SFX/ZEV/035/GasedCloset")) \
    ONE(ZEV035GasedEscape, at("SFX/ZEV/035/GasedEscape")) \
    ONE(ZEV035GetUp, at("SFX/ZEV/035/GetUp")) \
    ONE(ZEV035KilledEscape, at("SFX/ZEV/035/KilledEscape")) \
    ONE(ZEV035KilledGetUp, at("SFX/ZEV/035/KilledGetUp")) \
    ONE(ZEV049Breath, at("SFX/ZEV/049/0492Breath")) \
    ONE(ZEV049Equipped714, at("SFX/ZEV/049/714Equipped")) \
    ONE(ZEV049DetectedInChamber, at("SFX/ZEV/049/DetectedInChamber")) \
    ONE(ZEV049TakeOffHazmat, at("SFX/ZEV/049/TakeOffHazmat")) \
    LIST(ZEV049kidnap, series("SFX/ZEV/049/Kidnap", 1, 2)) \
    LIST(ZEV049room2sl, series("SFX/ZEV/049/Room2SL", 1, 2)) \
    LIST(ZEV049searching, series("SFX/ZEV/049/Searching", 1, 7)) \
    LIST(ZEV049spotted, series("SFX/ZEV/049/Spotted", 1, 7)) \
    LIST(ZEV066Notes, series("SFX/ZEV/066/Notes", 1, 6)) \
    LIST(ZEV066Eric, series("SFX/ZEV/066/Eric", 1, 3)) \
    ONE(ZEV066Rolling, at("SFX/ZEV/066/Rolling")) \
    ONE(ZEV066Beethoven, at("SFX/ZEV/066/Beethoven")) \
    LIST(ZEV079, in("SFX/ZEV/079/", {"GateB", "Speech", "TestroomWarning"})) \
    LIST(ZEV079Broadcast, series("SFX/ZEV/079/Broadcast", 1, 7)) \
    LIST(ZEV096, in("SFX/ZEV/096/", {"ElevatorSlam", "Scream", "Triggered"})) \
    LIST(ZEV096Guard, in("SFX/Character/Guard/", {"096ServerRoom1", "096ServerRoom2"})) \
    LIST(SuicideGuard, in("SFX/Character/Guard/", {"SuicideGuard1", "SuicideGuard2"})) \
    LIST(ZEV205, in("SFX/ZEV/205/", {"Enter", "Horror"})) \
    LIST(ZEV294dispense, series("SFX/ZEV/294/dispense", 0, 3)) \
    LIST(ZEV294retch, series("SFX/ZEV/294/retch", 1, 2)) \
    LIST(ZEV294ew, series("SFX/ZEV/294/ew", 1, 2)) \
    LIST(ZEV294, in("SFX/ZEV/294/", {"ahh", "burn", "coin_drop", "cough", "outofrange", "slurp", "spit", "Vomit"})) \
    LIST(ZEV427, in("SFX/ZEV/427/", {"Effect", "Transform"})) \
    LIST(ZEV513Bell, series("SFX/ZEV/513/Bell", 1, 3)) \
    ONE(ZEV513Refine, at("SFX/ZEV/513/914Refine")) \
    ONE(ZEV682Roar, at("SFX/ZEV/682/Roar")) \
    LIST(ZEV860Cancer, series("SFX/ZEV/860/Cancer", 0, 5)) \
    LIST(ZEV860Chase, series("SFX/ZEV/860/Chase", 1, 2)) \
    LIST(ZEV939Alert0, series("SFX/ZEV/939/0Alert", 1, 3)) \
    LIST(ZEV939Attack0, series("SFX/ZEV/939/0Attack", 1, 3)) \
    LIST(ZEV939Lure0, series("SFX/ZEV/939/0Lure", 1, 10)) \
    LIST(ZEV939Alert1, series("SFX/ZEV/939/1Alert", 1, 3)) \
    LIST(ZEV939Attack1, series("SFX/ZEV/939/1Attack", 1, 3)) \
    LIST(ZEV939Lure1, series("SFX/ZEV/939/1Lure", 1, 10)) \
    LIST(ZEV939Alert2, series("SFX/ZEV/939/2Alert", 1, 3)) \
    LIST(ZEV939Attack2, series("SFX/ZEV/939/2Attack", 1, 3)) \
    LIST(ZEV939Lure2, series("SFX/ZEV/939/2Lure", 1, 11)) \
    ONE(ZEV939Attack, at("SFX/ZEV/939/attack")) \
    LIST(ZEV966Echo, series("SFX/ZEV/966/Echo", 1, 3)) \
    LIST(ZEV966Idle, series("SFX/ZEV/966/Idle", 1, 3)) \
    LIST(ZEV970, none()) \
    LIST(ZEV1048A, in("SFX/ZEV/1048A/", {"Growth", "Shriek"})) \
    LIST(ZEV1123, join({in("SFX/ZEV/1123/", {"Gunshot", "Horror", "Touch"}), series("SFX/ZEV/1123/Officer", 1, 3)})) \
    LIST(ZEV1162BodyHorrorExchange, series("SFX/ZEV/1162/BodyHorrorExchange", 1, 4)) \
    LIST(ZEV1162Exchange, series("SFX/ZEV/1162/Exchange", 0, 4)) \
    LIST(ZEV1162NostalgiaCancer, none()) \
    LIST(ZEV1499Idle, series("SFX/ZEV/1499/Idle", 1, 4)) \
    LIST(ZEV1499, in("SFX/ZEV/1499/", {"Enter", "Exit"})) \
    LIST(ZEVJoke, at("SFX/ZEV/Joke/789J")) \
    LIST(endings, join({in("SFX/Ending/GateA/", {"EndingA1", "EndingA2"}), in("SFX/Ending/GateB/", {"EndingB3",    \
        "EndingB2"})})) \
    LIST(gateA, in("SFX/Ending/GateA/", {"106Escape", "106Retreat", "Bell1", "Bell2", "CI", "Franklin",            \
        "HIDTurret", "STOPRIGHTTHERE"})) \
    LIST(gateB, in("SFX/Ending/GateB/", {"682Battle", "AlphaWarheadsFail", "DetonatingAlphaWarheads", "Gunshot",   \
        "Nuke1", "Nuke2", "PlayerDetect", "Siren"})) \
    ONE(menuBreath, at("SFX/Ending/MenuBreath")) \
    LIST(PocketDimensionSFX, in("SFX/Room/PocketDimension/", {"Exit", "Impact", "Rumble", "TrenchPlane"})) \
    ONE(GlassBreakSFX, at("SFX/General/GlassBreak")) \
    LIST(LureSubjectIdle, series("SFX/Character/LureSubject/Idle", 1, 6)) \
    ONE(LureSubjectSniffling, at("SFX/Character/LureSubject/Sniffling")) \
    ONE(LureSubject106Bait, at("SFX/Character/LureSubject/106Bait")) \
    LIST(PAAnnouncement, series("SFX/Room/Intro/PA/scripted/announcement", 1, 7)) \
    LIST(PAScripted, series("SFX/Room/Intro/PA/scripted/scripted", 1, 6)) \
    LIST(mtfSFX, at("SFX/Character/MTF/Breath")) \
    LIST(mtfAnnouncmentSFX, in("SFX/Character/MTF/", {"Announc", "Announc173Contain", "AnnouncAfter1",             \
        "AnnouncAfter2"})) \
    LIST(mtfClassDSFX, none()) \
    LIST(mtfRandomSFX, series("SFX/Character/MTF/Random", 1, 7)) \
    LIST(mtfSearchingSFX, none()) \
    LIST(mtfTargetLostSFX, none()) \
    LIST(mtfTargetTerminatedSFX, series("SFX/Character/MTF/TargetTerminated", 1, 4)) \
    LIST(mtfThereHeIsSFX, none()) \
    LIST(mtfThreatAnnouncmentSFX, join({series("SFX/Character/MTF/ThreatAnnounc", 1, 3),                           \
        in("SFX/Character/MTF/", {"ThreatAnnouncPossession", "ThreatAnnouncFinal"})})) \
    LIST(mtfZEV173BoxSFX, series("SFX/Character/MTF/173/Box", 1, 3)) \
    LIST(mtfZEV173ContSFX, none()) \
    LIST(mtfZEV173SpottedSFX, series("SFX/Character/MTF/173/Spotted", 1, 3)) \
    LIST(mtfTeslaSFX, series("SFX/Character/MTF/Tesla", 0, 3)) \
    ONE(mtfBlinkingSFX, at("SFX/Character/MTF/173/BLINKING")) \
    ONE(end_room_Janitor, at("SFX/Character/Janitor/106Abduct")) \
    LIST(StoreRoomSFX, series("SFX/Room/Storeroom/Escape", 1, 2)) \
    ONE(room2elevator, at("SFX/Room/Room2ElevatorDeath")) \
    ONE(Airlock, at("SFX/Door/Airlock")) \
    ONE(BodyFall, at("SFX/General/BodyFall")) \
    ONE(SinkholeFall, at("SFX/Room/SinkholeFall")) \
    ONE(WhatThe, at("SFX/Room/Intro/WhatThe")) \
    LIST(RoomAmbience, join({in("SFX/Ambient/Room ambience/", {"895", "Fan", "FanOff", "FanOn", "drip",            \
        "fuelpump", "lowdrone", "pulsing", "rumble", "servers1", "ventilation"}), in("SFX/General/", {"Camera",    \
        "Hiss"})}))
