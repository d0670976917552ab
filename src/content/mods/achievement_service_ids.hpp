/*
 * Holds the 38 achievement identifiers as compile-time constants, so code can use a checked member
 * name in place of a typed string. A second struct offers the first identifier under the same
 * member name by referring to the first struct.
 */
#pragma once
#include <string_view>

namespace content {

// The achievements' identifiers at the outside game service. They are
// assigned by the service when the achievements are registered there.
struct AchievementServiceIds {
    // The number in the member name and the one in the text agree on every line, from 01 to 38
    // without a gap. The compiler checks only the member name, so a slip inside the quotes would
    // still build. Each view points at a string literal, which lives as long as the program, so it
    // can be copied and stored freely.
    static constexpr std::string_view achievement01 = "FACILITYACHIEVE_01";
    static constexpr std::string_view achievement02 = "FACILITYACHIEVE_02";
    static constexpr std::string_view achievement03 = "FACILITYACHIEVE_03";
    static constexpr std::string_view achievement04 = "FACILITYACHIEVE_04";
    static constexpr std::string_view achievement05 = "FACILITYACHIEVE_05";
    static constexpr std::string_view achievement06 = "FACILITYACHIEVE_06";
    static constexpr std::string_view achievement07 = "FACILITYACHIEVE_07";
    static constexpr std::string_view achievement08 = "FACILITYACHIEVE_08";
    // Numbers below ten keep their leading zero: the ninth is FACILITYACHIEVE_09, and
    // FACILITYACHIEVE_9 would be a different string.
    static constexpr std::string_view achievement09 = "FACILITYACHIEVE_09";
    static constexpr std::string_view achievement10 = "FACILITYACHIEVE_10";
    static constexpr std::string_view achievement11 = "FACILITYACHIEVE_11";
    static constexpr std::string_view achievement12 = "FACILITYACHIEVE_12";
    static constexpr std::string_view achievement13 = "FACILITYACHIEVE_13";
    static constexpr std::string_view achievement14 = "FACILITYACHIEVE_14";
    static constexpr std::string_view achievement15 = "FACILITYACHIEVE_15";
    static constexpr std::string_view achievement16 = "FACILITYACHIEVE_16";
    static constexpr std::string_view achievement17 = "FACILITYACHIEVE_17";
    static constexpr std::string_view achievement18 = "FACILITYACHIEVE_18";
    static constexpr std::string_view achievement19 = "FACILITYACHIEVE_19";
    static constexpr std::string_view achievement20 = "FACILITYACHIEVE_20";
    static constexpr std::string_view achievement21 = "FACILITYACHIEVE_21";
    static constexpr std::string_view achievement22 = "FACILITYACHIEVE_22";
    static constexpr std::string_view achievement23 = "FACILITYACHIEVE_23";
    static constexpr std::string_view achievement24 = "FACILITYACHIEVE_24";
    static constexpr std::string_view achievement25 = "FACILITYACHIEVE_25";
    static constexpr std::string_view achievement26 = "FACILITYACHIEVE_26";
    static constexpr std::string_view achievement27 = "FACILITYACHIEVE_27";
    static constexpr std::string_view achievement28 = "FACILITYACHIEVE_28";
    static constexpr std::string_view achievement29 = "FACILITYACHIEVE_29";
    static constexpr std::string_view achievement30 = "FACILITYACHIEVE_30";
    static constexpr std::string_view achievement31 = "FACILITYACHIEVE_31";
    static constexpr std::string_view achievement32 = "FACILITYACHIEVE_32";
    static constexpr std::string_view achievement33 = "FACILITYACHIEVE_33";
    static constexpr std::string_view achievement34 = "FACILITYACHIEVE_34";
    static constexpr std::string_view achievement35 = "FACILITYACHIEVE_35";
    static constexpr std::string_view achievement36 = "FACILITYACHIEVE_36";
    static constexpr std::string_view achievement37 = "FACILITYACHIEVE_37";
    static constexpr std::string_view achievement38 = "FACILITYACHIEVE_38";
};

// Its one member has the same name as in AchievementServiceIds, so code that takes the struct as a
// template parameter could use either for that achievement, but not for 02 to 38.
struct AchievementServiceIdSingle {
    // Refers to the other constant and does not repeat the text, so the two cannot drift apart.
    static constexpr std::string_view achievement01 = AchievementServiceIds::achievement01;
};

}  // namespace content
