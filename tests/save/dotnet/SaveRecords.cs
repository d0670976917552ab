// The five save records exactly as the game's code library "Facility" declares them for .NET's
// BinaryFormatter: same names, nesting, member order and types as src/save/records/save_records.hpp.
// Compiled into Facility.dll, so that the streams name the same library as ours.
using System;
using System.Collections.Generic;

public class SaveLoad
{
    [Serializable]
    public class LevelSaveable
    {
        public int SaveVersion;
        public string SaveTime;
        public int difficulty;
        public List<string> achievements;
        public bool Ach_console_used;
        public List<SaveableLevelObject> ots_list;
        public List<ME_RoomData> MapEditor_RoomData;
        public bool AWEnabled;
        public bool OWEnabled;
        public float RDC_rotation;
        public bool zev008_closed;
        public bool zev008_teleported1;
        public bool zev008_teleported2;
        public float zev008_infection;
        public bool zev035_walk;
        public bool zev035_walk2;
        public int zev035_gasTimes;
        public bool zev049_first;
        public bool zev049_generator;
        public bool zev049_elevators;
        public bool zev049_spawned;
        public float[] ZEV1025states;
        public float timer427;
        public bool using427;
        public bool wearing714;
        public int wearingVest;
        public bool ZEV173_canmove;
        public bool ZEV173_captured;
        public bool ZEV106_timing;
        public bool ZEV106_gotoplayer;
        public bool ZEV106_captured;
        public int ZEV_106_timer;
        public float ZEV106_towalk;
        public float room106_magnet;
        public float room106_sound;
        public bool room106_cantrun;
        public bool zev096_angered;
        public bool zev096_run;
        public int zev173ntf;
        public List<NTF_save> ntf;
        public float Injuries;
        public float Bloodloss;
        public float blurAmount;
        public float runSpeed;
        public float walkSpeed;
        public int maxStamina;
        public float addRotAngle;
        public float addAngle;
        public bool superman;
        public List<SaveableCellData> items;
        public int s1;
        public int s2;
        public int olds1;
        public int ntfZone;
        public bool ntf_spawned;
        public bool[] ntf_announc;
        public int mapSeed;
        public int refinedItems;
        public int roomsCount;
        public int roomsFounded;
        public bool lczlockdown;
        public bool zev895video;
    }
}

[Serializable]
public class SaveableLevelObject
{
    public string id;
    public string RoomID;
    public bool EventActivated;
    public bool roomEntered;
    public int EventState;
    public float posX;
    public float posY;
    public float posZ;
    public float rotX;
    public float rotY;
    public float rotZ;
    public float rotW;
}

[Serializable]
public class SaveableCellData
{
    public int id;
    public string str;
    public int s1;
    public int it;
    public bool used;
    public bool cupUsed;
    public string cupName;
    public string[] clipboardItems;
    public float battery;
}

[Serializable]
public class NTF_save
{
    public bool activated;
    public bool playerDetected;
    public bool zev173Detected;
    public bool zev173OnMe;
    public bool zev173Captured;
}

[Serializable]
public class ME_RoomData
{
    public float posx;
    public float posz;
}
