/*
 * Holds fixed tables of picture file names, built at compile time and, being inline, shared as one
 * object by every source file that includes them.
 */
#pragma once
// The pictures of the game's documents, in the order the viewer keeps them.
#include <array>
#include <string_view>

namespace items {

// A picture's place is its index, so a name inserted in the middle shifts all later ones:
// "badge1.jpg" is 0 and "1025_0.jpg" to "1025_5.jpg" are 57 to 62. Change the size along with the
// list: too many names fail to compile, but too few leave empty names at the end without an error.
// Extensions and letter case vary, so each name is written out in full.
inline constexpr std::array<std::string_view, 63> kDocumentPictures = {
    "badge1.jpg",      "doc008.jpg",     "doc012.jpg",    "doc035.jpg",   "doc035ad.jpg",   "doc038.jpg",
    "doc049.jpg",      "doc079.jpg",     "doc093rm.jpg",  "doc096.jpg",   "doc106.jpg",     "doc106_2.jpg",
    "doc109.jpg",      "doc173.jpg",     "doc372.jpg",    "doc500.png",   "doc513.jpg",     "doc682.jpg",
    "doc714.jpg",      "doc860.jpg",     "doc895.jpg",    "doc914.jpg",   "doc939.jpg",     "doc966.jpg",
    "doc970.jpg",      "doc1048.jpg",    "doc1048a.jpg",  "doc1123.jpg",  "doc1162.jpg",    "doc1499.png",
    "doc8601.jpg",     "doc_arce.jpg",   "docAC.jpg",     "docdan.jpg",   "docGonzales.jpg", "docIR106.jpg",
    "docL1.jpg",       "docL2.jpg",      "docL3.jpg",     "docL4.jpg",    "docL5.jpg",      "docL6.jpg",
    "docMSP.jpg",      "docMTF.jpg",     "docNDP.jpg",    "docOBJC.jpg",  "docORI.jpg",     "docRAND1.jpg",
    "docRAND2.jpg",    "docRAND3.jpg",   "docRP.jpg",     "docSC.jpg",    "docStrange.jpg", "f4.jpg",
    "f5.jpg",          "f6.jpg",         "leaflet.jpg",   "1025_0.jpg",   "1025_1.jpg",     "1025_2.jpg",
    "1025_3.jpg",      "1025_4.jpg",     "1025_5.jpg",
};

// The screens a monitor shows.
inline constexpr std::array<std::string_view, 9> kMonitorPictures = {"012.jpg",   "205.jpg",   "372.jpg",
                                                                    "860.jpg",   "chen.jpg",  "conf.jpg",
                                                                    "drL.jpg",   "hooper.jpg", "Nordy.jpg"};

}  // namespace items
