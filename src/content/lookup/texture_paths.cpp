/*
 * Builds the fixed list of picture paths that LoadFiles::readBundle asks a mod's graphics bundle
 * for. Each folder has its own block, in which add joins the folder to single names and to runs
 * made by numbered, and appends the results to one vector in source order. modTexturePaths builds
 * that vector on its first call and returns the same one afterwards. Order matters beyond this
 * list, because ApplyModTextures lets the later of two textures with the same name win.
 */
#include "content/lookup/texture_paths.hpp"

#include <initializer_list>

namespace content {

namespace {

// One name, or a numbered series of names.
struct Names {
    // Left implicit so that a plain literal can stand beside a numbered(...) call in the braces
    // passed to add; it becomes a list of one name. The pointer must not be null, since a
    // std::string is built from it.
    Names(const char* name) : names{name} {}
    // Explicit, so a vector of strings does not turn into a piece unnoticed; numbered has to name
    // the type when it returns.
    explicit Names(std::vector<std::string> series) : names(std::move(series)) {}
    std::vector<std::string> names;
};

// Both ends are included and the number is not padded with zeros: numbered("pic", 1, 6, ".jpg")
// gives pic1.jpg, pic2.jpg and so on to pic6.jpg. When first is greater than last the result holds
// no names, and add then appends nothing for it.
Names numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(prefix + std::to_string(n) + suffix);
    return Names(std::move(out));
}

// The folder and the name are joined with nothing between them, so the folder must end in a slash:
// "GFX/screens/" and "012.jpg" give "GFX/screens/012.jpg". Pieces keep their order, and a run is
// spread out at the place where it stands. Nothing here drops duplicates, so a name listed twice
// in a block would be requested twice.
void add(std::vector<std::string>& paths, const std::string& folder, std::initializer_list<Names> pieces) {
    for (const Names& piece : pieces)
        for (const std::string& name : piece.names) paths.push_back(folder + name);
}

// Keep the comma after every name when editing a block. C++ merges neighbouring string literals,
// so "dust.jpg" "flash.jpg" would still compile but give the single path GFX/dust.jpgflash.jpg,
// and both pictures would drop out of the list.
std::vector<std::string> buildPaths() {
    std::vector<std::string> paths;
    // The decal run is cut in two, 2 to 4 and 5 to 8, which puts decal427.png between decal4.png
    // and decal5.png. decal1.png and decal19.png are written singly because they come before the
    // run, and there is no decal9 to decal18. The decalpd run is separate since it ends in .jpg.
    add(paths, "GFX/", {"294panel.jpg", "AIface.jpg", "AIface2.jpg", "BlinkIcon.png", "BlinkMeter.jpg",
        "ButtonDown.png", "ButtonUp.png", "GasmaskOverlay.png", "InfectOverlay.png", "KeyPadHUD.jpg",
        "NightVisionOverlay.png", "SL_monitors.jpg", "SL_monitors_checkpoint.jpg", "Spark.png", "StaminaMeter.jpg",
        "apachetexture.jpg", "battery.png", "blooddrop1.png", "blooddrop2.png", "bloodsprite.png",
        "bullethole1.jpg", "bullethole2.jpg", "containment_doors.jpg", "decal1.png", "decal19.png",
        numbered("decal", 2, 4, ".png"), "decal427.png", numbered("decal", 5, 8, ".png"), numbered("decalpd", 1, 5,
        ".jpg"), "dust.jpg", "flash.jpg", "handsymbol.png", "handsymbol2.png", "light1.jpg", "light2.jpg",
        "lightcone.png", "lightsprite.jpg", "misc.jpg", "monitortexture.jpg", "particle.png", "red.jpg",
        "smoke.png", "smoke2.png", "sneakicon.png", "spark.jpg", "sprinticon.png"});
    add(paths, "GFX/895pics/", {numbered("pic", 1, 6, ".jpg")});
    // Some file names here also occur in other blocks: papertexture.jpg is listed under map, npcs
    // and items. These are three different paths, told apart by the folder alone, so a name found
    // elsewhere in the list is not a reason to delete it here.
    add(paths, "GFX/map/", {"079-monitor-screen.jpg", "079_computer_1.jpg", "079_computer_2.jpg", "079_monitor.jpg",
        "079_peripherals.jpg", "201_camera_diffuse1.png", "294.jpg", "294test.png", "2_office_lamps_dif.jpg",
        "914labels.jpg", "914panel.jpg", "CD_Diff.png", "CameraTexture.jpg", "Door01.jpg", "Door02.jpg",
        "ElecBox.jpg", "KeyPad.jpg", "LAMP.jpg", "LockdownScreen.jpg", "LockdownScreen2.jpg", "LockdownScreen3.jpg",
        "Logo_of_the_ZEV_Foundation.png", "MEQM805_9.jpg", "MonitorTexture.jpg", "MonitorTexture2.jpg", "Pipes.jpg",
        "Pipes_NoRust2.jpg", "SLH_1499_tex1.jpg", "SLH_1499_tex2.jpg", "SLH_1499_water.png", "SLH_miscsigns.jpg",
        "alcohol-hand-gel-v2-256-blood.jpg", "bed-table.jpg", "bowl-blood.jpg", "boxfile_a.jpg", "cabinet_a.jpg",
        "cable_black.jpg", "caution_tesla.jpg", "ceiling.jpg", "chatscreen.jpg", "chatscreen2.jpg", "circuit.jpg",
        "cloth.jpg", "concretefloor.jpg", "concrete.jpg", "concretemoss.jpg", "concretewall.jpg",
        "containment_doors.jpg", "controlpanel.jpg", "controlpanel2.jpg", "crtbev.jpg", "crtrec.jpg", "crtroc.jpg",
        "ctwalls.png", "ctwalls2.png", "d-quest173.png", "decal1.png", "decal4.png", "diff_trolley.jpg",
        "dirtymetal.jpg", "doctors.jpg", "door.jpg", "exit2.jpg", "fire_extinguisher.jpg", "flat_monitor.jpg",
        "forestfloor.jpg", "forestpath.jpg", "gears.jpg", "glass.png", "granite-texture-tileable.png", "grass.png",
        "grass2.jpg", "gravel.jpg", "keyboard.jpg", "label008.jpg", "label012.jpg", "label035.jpg", "label049.jpg",
        "label079.jpg", "label106.jpg", "label173.jpg", "label205.jpg", "label372.jpg", "label513.jpg",
        "label895.jpg", "label914.jpg", "label966.jpg", "labelmedicalbay.jpg", "lamp3.jpg", "larry.jpg",
        "mat_glass.png", "mechanical_lever.jpg", "medibay.jpg", "metal.jpg", "metal3.jpg", "metal_darker.jpg",
        "metalpanels.jpg", "metalpanels2.jpg", "microscope.jpg", "misc.jpg", "miscsigns.jpg", numbered("miscsigns",
        2, 4, ".jpg"), "navtexture.jpg", "new_metal1.jpg", "officeseat_a.jpg", "officewall.jpg",
        "op-table-light-blood.jpg", "ox-cy-tray.jpg", "oxygen-cylinder.jpg", "papertexture.jpg", "pdfloor.jpg",
        "pdwall.jpg", "red.jpg", "rock.jpg", "rockmoss.jpg", numbered("zev-012_", 0, 3, ".jpg"), "zev1162.jpg",
        "zev1162wall.jpg", "zevlogo.jpg", "screen.jpg", "servers1.jpg", "soft grey.jpg", "sun.jpg", "tank1.jpg",
        "tank2.jpg", "tesla.jpg", "tilefloor.jpg", "tree1.jpg", "tree2.png", "vent.jpg", "white.jpg",
        "whitewall.jpg", "wood.jpg", "zimmerframe1.jpg"});
    add(paths, "GFX/map/dimension1499/", {numbered("grit", 1, 3, ".jpg")});
    // The suffix may hold more than the extension: "h.png" puts a letter after the number, giving
    // forest2h.png, forest3h.png and forest4h.png. forest2Ch.png does not fit that pattern and is
    // written out.
    add(paths, "GFX/map/forest/", {"forest1h.png", "forest2Ch.png", numbered("forest", 2, 4, "h.png")});
    // Two sets of five pictures, told apart by the 1499 prefix; both have back, front, left, right
    // and up.
    add(paths, "GFX/map/sky/", {"1499sky_back.jpg", "1499sky_front.jpg", "1499sky_left.jpg", "1499sky_right.jpg",
        "1499sky_up.jpg", "sky_back.jpg", "sky_front.jpg", "sky_left.jpg", "sky_right.jpg", "sky_up.jpg"});
    add(paths, "GFX/menu/achievements/", {"Achv008.jpg", "Achv012.jpg", "Achv035.jpg", "Achv049.jpg", "Achv055.jpg",
        "Achv079.jpg", "Achv096.jpg", "Achv1025.jpg", "Achv1048.jpg", "Achv106.jpg", "Achv1123.jpg", "Achv1162.jpg",
        "Achv148.jpg", "Achv1499.jpg", "Achv205.jpg", "Achv294.jpg", "Achv372.jpg", "Achv420.jpg", "Achv427.jpg",
        "Achv500.jpg", "Achv513.jpg", "Achv714.jpg", "Achv789.jpg", "Achv860.jpg", "Achv895.jpg", "Achv914.jpg",
        "Achv939.jpg", "Achv966.jpg", "Achv970.jpg", "AchvConsole.jpg", "AchvHarp.jpg", "AchvKeter.jpg",
        "AchvMaynard.jpg", "AchvOmni.jpg", "AchvPD.jpg", "AchvSNAV.jpg", "AchvTesla.jpg", "achvlocked.jpg"});
    add(paths, "GFX/menu/", {"173back.jpg", "QuickLoading.png", "arrow.png", "back.jpg", "menublack.jpg",
        "menuwhite.jpg", "pausemenu.jpg", "zevtext.jpg"});
    // This run counts from 0, so 0 to 3 means four pictures, roomborder0.png to roomborder3.png.
    add(paths, "GFX/navigator/", {"batterymeter.png", numbered("roomborder", 0, 3, ".png")});
    add(paths, "GFX/npcs/", {"035.jpg", "035victim.jpg", "1048_diffusetest01.png", "106_diffuse.jpg", "106face.jpg",
        "106victim.jpg", "1499_King.jpg", "1499_normal.jpg", "173texture.jpg", "682arm.jpg", "860_diffuse.jpg",
        "860_eyes.jpg", "860_glow.jpg", "860_leaf.png", "966_diffusetest_1024_01.jpg", "MTF_P90_diffuse02.jpg",
        "MTF_lens_diffuse01.png", "MTF_newdiffuse02.jpg", "ZEV096.jpg", "ZEV096EYES.jpg", "bll.jpg", "body1.jpg",
        "body2.jpg", numbered("classd", 1, 3, ".jpg"), "clerk_d1.jpg", "corpse.jpg", numbered("duck", 1, 3, ".png"),
        "gonzales.jpg", "guard_diffuse.jpg", "helmet.jpg", "helmet_guard.jpg", "helmet_vision.png", "janitor.jpg",
        "mauzer.jpg", "naziofficer.jpg", "oldmaneyes.jpg", "papertexture.jpg", "pdplane.png", "pdplaneeye.png",
        "pj.jpg", "pjface.jpg", "scientist.jpg", "scientist2.jpg", "zev-049_clothing_diffuse4.jpg",
        "zev-049_mask_diffuse5.jpg", "zev-066_diffuse01.jpg", "zev-1048_penandpaper_diffuse01.png",
        "zev-939_licker_diffusetest01.jpg", "zev-939_licker_extremities2.png", "zev_1048a_512_diffusetest01.png",
        "surgeonzombie.jpg", "tentacle.jpg", "zombie.jpg"});
    add(paths, "GFX/items/1025/", {numbered("1025_", 0, 5, ".jpg")});
    // Spaces and letter case are part of the path: "Battery 18V.jpg" has a space and a capital V,
    // while INVbattery18v.jpg has neither.
    add(paths, "GFX/items/Battery/", {"Battery 18V.jpg", "Battery 9V.jpg", "INVbattery18v.jpg",
        "INVbattery22900.jpg", "INVbattery9v.jpg", "Strange Battery.jpg"});
    add(paths, "GFX/items/Syringe/", {"inv.png", "syringe.png"});
    // Twenty pictures, 1048_1.jpg to 1048_20.jpg; the first is not 1048_01.jpg.
    add(paths, "GFX/items/1048/", {numbered("1048_", 1, 20, ".jpg")});
    // INVkey.jpg has no number, so it stands apart from the run INVkey1.jpg to INVkey5.jpg that
    // follows it. A run need not start at 0 or 1: the one for "f" gives f4.jpg, f5.jpg and f6.jpg.
    add(paths, "GFX/items/", {"1723051.jpg", "427.jpg", "513.jpg", "BurntNoteTexture.jpg", "INV1025.jpg",
        "INV1123.jpg", "INV1162_1.jpg", "INV420.jpg", "INV513.jpg", "INV714.jpg", "INVbadge.jpg", "INVbn.jpg",
        "INVbottle.jpg", "INVcard.jpg", "INVclipboard.jpg", "INVclipboard2.jpg", "INVcoin.jpg", "INVcup.jpg",
        "INVelectronics.jpg", "INVeyedrops.jpg", "INVeyedropsred.jpg", "INVfirstaid.jpg", "INVfirstaid2.jpg",
        "INVgasmask.jpg", "INVhand.jpg", "INVhand2.jpg", "INVhazmat.jpg", "INVkey.jpg", numbered("INVkey", 1, 5,
        ".jpg"), "INVkeyomni.jpg", "INVmastercard.jpg", "INVmetalpanel.jpg", "INVnavigator.jpg",
        "INVnightvision.jpg", "INVnote.jpg", "INVnote2.jpg", "INVoldbadge.jpg", "INVorigami.jpg", "INVpaper.jpg",
        "INVpaperstrips.jpg", "INVpill.jpg", "INVpillwhite.jpg", "INVradio.jpg", "INVzev148.jpg", "INVzev1499.jpg",
        "INVzev427.jpg", "INVsupernightvision.jpg", "INVticket.jpg", "INVveryfinenightvision.jpg", "INVvest.jpg",
        "INVwallet.jpg", "Navigator.png", "ZEV-1499.jpg", "Vest.png", "badge1.jpg", "badge1_tex.jpg", "badge2.png",
        "badge2_tex.png", "bottle.jpg", "card.jpg", "circuit.jpg", "clipboard.png", "coin.png", "crtrec.jpg",
        "doc008.jpg", "doc012.jpg", "doc035.jpg", "doc035ad.jpg", "doc038.jpg", "doc049.jpg", "doc079.jpg",
        "doc093rm.jpg", "doc096.jpg", "doc1048.jpg", "doc1048a.jpg", "doc106.jpg", "doc106_2.jpg", "doc109.jpg",
        "doc1123.jpg", "doc1162.jpg", "doc1499.png", "doc173.jpg", "doc372.jpg", "doc427.jpg", "doc500.png",
        "doc513.jpg", "doc682.jpg", "doc714.jpg", "doc860.jpg", "doc8601.jpg", "doc895.jpg", "doc914.jpg",
        "doc939.jpg", "doc966.jpg", "doc970.jpg", "docAC.jpg", "docGonzales.jpg", "docIR106.jpg", numbered("docL",
        1, 6, ".jpg"), "docMSP.jpg", "docMTF.jpg", "docNDP.jpg", "docOBJC.jpg", "docORI.jpg", numbered("docRAND", 1,
        3, ".jpg"), "docRP.jpg", "docSC.jpg", "docStrange.jpg", "doc_arce.jpg", "docdan.jpg", "docmap.jpg",
        "eyedrops.jpg", "eyedropsred.jpg", numbered("f", 4, 6, ".jpg"), "firstaidkit.jpg", "firstaidkit2.jpg",
        "gasmask.jpg", "hazmat.jpg", "infrared_goggles_diffuse1.png", "key.png", "key2.png", "keyboard.jpg",
        numbered("keycard", 1, 5, ".jpg"), "keycardomni.jpg", "leaflet.jpg", "liquid.jpg", "mastercard.jpg",
        "metal.jpg", "metal_6.jpg", "nav.jpg", "note682.jpg", "note_tex.jpg", "notetexture.jpg", "papertexture.jpg",
        "radio.png", "radioHUD.png", "zev-1025_diff.png", "zev714.jpg", "shand2.png", "shand_diffuse.png",
        "skull1.png", "ticket.png", "tickettexture.png", "wallet_tex.jpg"});
    add(paths, "GFX/screens/", {"012.jpg", "205.jpg", "372.jpg", "860.jpg", "chen.jpg", "conf.jpg", "drL.jpg",
        "hooper.jpg", "Nordy.jpg"});
    return paths;
}

}  // namespace

// The static local is set up once, even if several threads make the first call together, and is
// never changed afterwards, so callers may keep the reference while the program runs. readBundle
// copies each path behind "Assets/" into a list of its own before it starts the background job.
const std::vector<std::string>& modTexturePaths() {
    static const std::vector<std::string> paths = buildPaths();
    return paths;
}

}  // namespace content
