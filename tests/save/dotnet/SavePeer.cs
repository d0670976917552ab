// The .NET side of the save-format round trip. It fills the test records with exactly the values
// that tests/save/save_fixtures.cpp builds, and uses BinaryFormatter to
//   write <fixture> <file>              serialize its own fill of the fixture,
//   check <fixture> <file> <rewritten>  deserialize a file, compare every value with the fixture,
//                                       then serialize what it read,
//   echo <file> <rewritten>             deserialize a file that must hold a level record, then
//                                       serialize what it read,
//   time <fixture> <rounds>             time serializing and deserializing the fixture.
// Exit code 0 on success, 1 on a value mismatch, 2 on any other failure.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public static class SavePeer
{
    static float Bits(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }
    static uint BitsOf(float value) { return BitConverter.ToUInt32(BitConverter.GetBytes(value), 0); }

    static readonly string[] TemplateIds = { "room2", "room2 tesla", "room3", "Door", "ItemBattery", "zev173", "Player" };

    static SaveableLevelObject LevelObject(int i)
    {
        bool odd = i % 2 == 1;
        return new SaveableLevelObject {
            id = TemplateIds[i % TemplateIds.Length], RoomID = "R" + i,
            EventActivated = i % 3 == 0, roomEntered = odd, EventState = i % 5,
            posX = i * 2.5f, posY = (i % 4) * 0.5f - 1.0f, posZ = i * -1.25f,
            rotX = 0f, rotY = odd ? 0.70710677f : 0f, rotZ = 0f, rotW = odd ? 0.70710677f : 1f,
        };
    }

    static SaveableCellData Slot(int j)
    {
        var slot = new SaveableCellData { id = j, s1 = j % 4, it = j * 3, battery = 100f - j * 2.5f };
        if (j % 3 == 1) slot.str = "Battery";
        if (j % 3 == 2) { slot.str = "clipboard"; slot.clipboardItems = new string[] { "doc173", null, "docL" + j }; }
        slot.used = slot.str != null;
        if (j % 5 == 4) { slot.cupUsed = true; slot.cupName = "Coffee"; }
        return slot;
    }

    static NTF_save Soldier(int s)
    {
        return new NTF_save { activated = s % 2 == 0, zev173Detected = s % 3 == 0, zev173OnMe = s == 1, zev173Captured = s == 1 };
    }

    static SaveLoad.LevelSaveable Save(int objects, int slots, int soldiers)
    {
        var r = new SaveLoad.LevelSaveable {
            SaveVersion = 3, SaveTime = "21/03/2024 18:05:09", difficulty = 2,
            achievements = new List<string> { "079", "1048" }, Ach_console_used = true,
            ots_list = new List<SaveableLevelObject>(),
            AWEnabled = true, OWEnabled = false, RDC_rotation = -45.5f,
            zev008_closed = true, zev008_teleported1 = false, zev008_teleported2 = true, zev008_infection = 12.25f,
            zev035_walk = true, zev035_walk2 = false, zev035_gasTimes = 2,
            zev049_first = true, zev049_generator = false, zev049_elevators = true, zev049_spawned = false,
            ZEV1025states = new float[] { 0f, 1.5f, 2.75f, 100f },
            timer427 = 33.5f, using427 = true, wearing714 = false, wearingVest = 2,
            ZEV173_canmove = true, ZEV173_captured = true,
            ZEV106_timing = false, ZEV106_gotoplayer = true, ZEV106_captured = false, ZEV_106_timer = 400,
            ZEV106_towalk = 7.5f, room106_magnet = 60f, room106_sound = -60f, room106_cantrun = true,
            zev096_angered = false, zev096_run = true, zev173ntf = 1,
            ntf = new List<NTF_save>(),
            Injuries = 1.75f, Bloodloss = 20.5f, blurAmount = 0.25f, runSpeed = 8f, walkSpeed = 4f,
            maxStamina = 10, addRotAngle = 3.5f, addAngle = -1.25f, superman = false,
            items = new List<SaveableCellData>(),
            s1 = 5, s2 = 7, olds1 = 3, ntfZone = 2, ntf_spawned = true,
            ntf_announc = new bool[] { true, false, true, true, false },
            mapSeed = 123456789, refinedItems = 4, roomsCount = 180, roomsFounded = 42,
            lczlockdown = true, zev895video = false,
        };
        for (int i = 0; i < objects; i++) r.ots_list.Add(LevelObject(i));
        for (int j = 0; j < slots; j++) r.items.Add(Slot(j));
        for (int s = 0; s < soldiers; s++) r.ntf.Add(Soldier(s));
        return r;
    }

    static SaveLoad.LevelSaveable Template()
    {
        var r = new SaveLoad.LevelSaveable {
            ots_list = new List<SaveableLevelObject>(), MapEditor_RoomData = new List<ME_RoomData>(),
        };
        for (int i = 0; i < 5; i++) {
            r.ots_list.Add(LevelObject(i));
            r.MapEditor_RoomData.Add(new ME_RoomData { posx = i * 20.5f, posz = (i % 3) * -20.5f });
        }
        return r;
    }

    // Nulls beside empties, spare capacity, one string, array and record instance referenced from
    // several places, empty strings (all one object in .NET) met apart and one right after another,
    // null runs of every encoding, long and non-ASCII strings, extreme numbers.
    static SaveLoad.LevelSaveable Edge()
    {
        string shared = "room2";
        string longId = new string('x', 300);
        string unicode = "Ünïcödé ☕ 日本 🎮";
        float nan = Bits(0x7fc00123), negZero = Bits(0x80000000), tiny = Bits(0x00000001);
        float inf = Bits(0x7f800000), negInf = Bits(0xff800000), max = Bits(0x7f7fffff), negMax = Bits(0xff7fffff);

        var o0 = new SaveableLevelObject { id = shared, RoomID = null, EventActivated = true, EventState = int.MinValue,
            posX = negZero, posY = inf, posZ = negInf, rotX = nan, rotY = tiny, rotZ = max, rotW = negMax };
        var o1 = new SaveableLevelObject { id = shared, RoomID = "", roomEntered = true, EventState = int.MaxValue, rotW = 1f };
        var o2 = new SaveableLevelObject { id = longId, RoomID = unicode, EventState = -1, posX = 1024.125f };
        var o3 = new SaveableLevelObject { id = "", RoomID = "" };
        var clipboard = new string[] { null, "a", null, null, "b", null, null, null, "a" };
        var longClipboard = new string[301];
        longClipboard[300] = "end";

        var r = new SaveLoad.LevelSaveable {
            SaveVersion = int.MaxValue, SaveTime = "", difficulty = int.MinValue,
            achievements = new List<string>(), Ach_console_used = true,
            ots_list = new List<SaveableLevelObject>(16) { o0, o1, o0, o2, o3 },
            MapEditor_RoomData = new List<ME_RoomData>(32) {
                new ME_RoomData { posx = 0.5f, posz = -0.5f }, new ME_RoomData { posx = -20.5f, posz = 1e9f } },
            AWEnabled = true, OWEnabled = true, RDC_rotation = negZero,
            zev008_closed = false, zev008_teleported1 = true, zev008_teleported2 = false, zev008_infection = inf,
            zev035_walk = false, zev035_walk2 = true, zev035_gasTimes = int.MinValue,
            zev049_first = false, zev049_generator = true, zev049_elevators = false, zev049_spawned = true,
            ZEV1025states = new float[0],
            timer427 = negInf, using427 = false, wearing714 = true, wearingVest = 0,
            ZEV173_canmove = false, ZEV173_captured = true,
            ZEV106_timing = true, ZEV106_gotoplayer = false, ZEV106_captured = true, ZEV_106_timer = -1,
            ZEV106_towalk = tiny, room106_magnet = max, room106_sound = negMax, room106_cantrun = false,
            zev096_angered = true, zev096_run = false, zev173ntf = int.MaxValue,
            ntf = new List<NTF_save>(),
            Injuries = nan, Bloodloss = 100f, blurAmount = 1f, runSpeed = 8.75f, walkSpeed = 3.125f,
            maxStamina = -20, addRotAngle = -720.5f, addAngle = 360.25f, superman = true,
            items = new List<SaveableCellData>(),
            s1 = 11, s2 = -1, olds1 = 0, ntfZone = 3, ntf_spawned = false, ntf_announc = null,
            mapSeed = int.MinValue, refinedItems = int.MaxValue, roomsCount = 0, roomsFounded = -5,
            lczlockdown = false, zev895video = true,
        };
        r.ntf.Add(new NTF_save { activated = true, zev173OnMe = true });
        r.ntf.Add(new NTF_save { playerDetected = true });
        r.ntf.Add(new NTF_save { zev173Detected = true, zev173Captured = true });
        r.items.Add(new SaveableCellData { id = 0 });
        r.items.Add(new SaveableCellData { id = 1, str = "clipboard", s1 = -1, it = int.MaxValue, used = true,
            clipboardItems = clipboard, battery = inf });
        r.items.Add(new SaveableCellData { id = 2, str = "clipboard", used = true, clipboardItems = clipboard });
        r.items.Add(new SaveableCellData { id = 3, str = "Battery", used = true, cupUsed = true, cupName = "Coffee",
            clipboardItems = new string[0] });
        r.items.Add(new SaveableCellData { id = 4, str = shared, used = true, clipboardItems = longClipboard, battery = negZero });
        r.items.Add(new SaveableCellData { id = 5, str = "", cupUsed = true, cupName = unicode, battery = nan });
        return r;
    }

    static SaveLoad.LevelSaveable Fixture(string name)
    {
        switch (name) {
            case "save": return Save(12, 6, 3);
            case "level": return Save(300, 40, 10);
            case "template": return Template();
            case "edge": return Edge();
        }
        throw new ArgumentException("unknown fixture " + name);
    }

    static void Compare(string path, object expected, object actual, List<string> differences)
    {
        if (expected == null || actual == null) {
            if (expected != actual) differences.Add(path + ": expected " + Show(expected) + ", read " + Show(actual));
            return;
        }
        Type type = expected.GetType();
        if (type != actual.GetType()) {
            differences.Add(path + ": expected a " + type + ", read a " + actual.GetType());
        } else if (type == typeof(float)) {
            if (BitsOf((float)expected) != BitsOf((float)actual))
                differences.Add(path + ": expected " + Show(expected) + ", read " + Show(actual));
        } else if (type.IsPrimitive || type == typeof(string)) {
            if (!expected.Equals(actual)) differences.Add(path + ": expected " + Show(expected) + ", read " + Show(actual));
        } else if (expected is IList) {
            var e = (IList)expected;
            var a = (IList)actual;
            if (e.Count != a.Count) differences.Add(path + ": expected " + e.Count + " entries, read " + a.Count);
            for (int i = 0; i < Math.Min(e.Count, a.Count); i++) Compare(path + "[" + i + "]", e[i], a[i], differences);
        } else {
            foreach (FieldInfo field in type.GetFields(BindingFlags.Public | BindingFlags.Instance))
                Compare(path + "." + field.Name, field.GetValue(expected), field.GetValue(actual), differences);
        }
    }

    static string Show(object value)
    {
        if (value == null) return "null";
        if (value is string) return "\"" + value + "\"";
        if (value is float) return value + " (0x" + BitsOf((float)value).ToString("x8") + ")";
        return value.ToString();
    }

    static byte[] Serialize(object record)
    {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, record);
        return stream.ToArray();
    }

    static object Deserialize(byte[] bytes)
    {
        return new BinaryFormatter().Deserialize(new MemoryStream(bytes));
    }

    static int Time(string fixture, int rounds)
    {
        var record = Fixture(fixture);
        byte[] bytes = Serialize(record);
        for (int i = 0; i < 20; i++) Deserialize(Serialize(record));
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < rounds; i++) Serialize(record);
        double writeMicros = clock.Elapsed.TotalMilliseconds * 1000.0 / rounds;
        clock.Restart();
        for (int i = 0; i < rounds; i++) Deserialize(bytes);
        double readMicros = clock.Elapsed.TotalMilliseconds * 1000.0 / rounds;
        Console.WriteLine("BinaryFormatter " + fixture + " (" + bytes.Length + " bytes): write " +
                          writeMicros.ToString("F1") + " us, read " + readMicros.ToString("F1") + " us");
        return 0;
    }

    public static int Main(string[] args)
    {
        try {
            if (args.Length == 3 && args[0] == "write") {
                File.WriteAllBytes(args[2], Serialize(Fixture(args[1])));
                return 0;
            }
            if (args.Length == 4 && args[0] == "check") {
                object read = Deserialize(File.ReadAllBytes(args[2]));
                var differences = new List<string>();
                Compare("record", Fixture(args[1]), read, differences);
                File.WriteAllBytes(args[3], Serialize(read));
                foreach (string difference in differences) Console.WriteLine(difference);
                return differences.Count == 0 ? 0 : 1;
            }
            if (args.Length == 3 && args[0] == "echo") {
                object read = Deserialize(File.ReadAllBytes(args[1]));
                if (!(read is SaveLoad.LevelSaveable)) {
                    Console.WriteLine("the root is a " + read.GetType());
                    return 1;
                }
                File.WriteAllBytes(args[2], Serialize(read));
                return 0;
            }
            if (args.Length == 3 && args[0] == "gaps") {
                // The lists as a game may leave them: a null slot and a null level object among the rest.
                var read = (SaveLoad.LevelSaveable)Deserialize(File.ReadAllBytes(args[1]));
                read.items.Insert(read.items.Count / 2, null);
                read.ots_list.Insert(0, null);
                File.WriteAllBytes(args[2], Serialize(read));
                return 0;
            }
            if (args.Length == 3 && args[0] == "time") return Time(args[1], int.Parse(args[2]));
            Console.Error.WriteLine("usage: save-peer write|check|echo|gaps|time ...");
        } catch (Exception e) {
            Console.Error.WriteLine(e);
        }
        return 2;
    }
}
