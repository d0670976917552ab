/*
 * Prints a level record as indented text by letting visitMembers drive a MemberPrinter. Overloads
 * pick the form by member type: scalars and strings become one line, float and bool arrays sit
 * inline, and lists and string arrays go through entries. For a record entry, entries calls
 * printRecord, which makes a deeper MemberPrinter, so nesting follows the record's own structure.
 * All printers append to the one string owned by levelToText.
 */
#include "save/records/level_text.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/serial/concat.hpp"
#include "save/records/record_schema.hpp"

namespace save {
namespace {

using engine::serial::concat;

std::string floatText(float value) {
    if (std::isnan(value)) {
        // Ordinary formatting would not tell one NaN from another, so the bits are shown:
        // 0x7fc00000 prints as nan(0x7fc00000).
        char bits[16];
        std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<std::uint32_t>(value));
        return concat("nan(0x", bits, ")");
    }
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    // The shortest form of a float fits easily in 32 bytes.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

std::string stringText(const NullableString& text) {
    if (!text) return "null";
    std::string out = "\"";
    for (const char c : *text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass the test for control bytes below; as unsigned they are 0x80 or more and are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string scalarText(std::int32_t value) { return std::to_string(value); }
std::string scalarText(float value) { return floatText(value); }
std::string scalarText(bool value) { return value ? "true" : "false"; }

// Declared ahead because entries calls it, while its body needs MemberPrinter complete.
template <class R>
void printRecord(std::string& out, const R& record, int depth);

struct MemberPrinter {
    std::string& out;
    int depth;

    void line(std::string_view name, const std::string& text) const {
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        out.append(name);
        out += " = ";
        out += text;
        out += '\n';
    }

    template <class T>
    void operator()(std::string_view name, const T& value) {
        line(name, scalarText(value));
    }
    void operator()(std::string_view name, const NullableString& value) { line(name, stringText(value)); }

    template <class T>
    void operator()(std::string_view name, const NullableArray<T>& array) {
        // A missing array prints null, which keeps it distinct from an empty one, printed with a
        // count of 0.
        if (!array) return line(name, "null");
        if constexpr (std::is_same_v<T, NullableString>) {
            line(name, concat("string[", std::to_string(array->size()), "]"));
            entries(*array);
        } else {
            std::string text =
                concat(std::is_same_v<T, float> ? "float[" : "bool[", std::to_string(array->size()), "] {");
            // Each value brings its own leading space, so two floats give "float[2] { 1 0.5 }" and
            // an empty array gives "float[0] { }".
            for (const T value : *array) text.append(" ").append(scalarText(value));
            line(name, text.append(" }"));
        }
    }

    template <class T>
    void list(std::string_view name, const NullableList<T>& list) {
        if (!list) return line(name, "null");
        const std::string element = std::is_same_v<T, NullableString>
                                        ? std::string("string")
                                        : std::string(recordWireName(recordKindOf<T>));
        line(name, concat("List<", element, "> (", std::to_string(list->size()), ")"));
        entries(*list);
    }

    template <class T>
    void entries(const std::vector<T>& values) const {
        // Shares the output string and differs only in depth, which puts the index lines one step
        // below the member's line.
        MemberPrinter inner{out, depth + 1};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string index = concat("[", std::to_string(i), "]");
            if constexpr (std::is_same_v<T, NullableString>) {
                // A run of nulls, such as a clipboard's empty places, takes one line: [first..last].
                std::size_t last = i;
                while (!values[i] && last + 1 < values.size() && !values[last + 1]) ++last;
                // A single null is no run and prints as an ordinary entry through stringText.
                if (last > i) {
                    inner.line(concat("[", std::to_string(i), "..", std::to_string(last), "]"), "null");
                    // With nulls at 0 and 1 the line reads [0..1], and the loop's own increment
                    // then goes on at 2.
                    i = last;
                } else {
                    inner.line(index, stringText(values[i]));
                }
            } else {
                inner.line(index, std::string(recordWireName(recordKindOf<T>)));
                // Two steps deeper than the list's member, because the index line already takes
                // the first.
                printRecord(out, values[i], depth + 2);
            }
        }
    }
};

template <class R>
void printRecord(std::string& out, const R& record, int depth) {
    MemberPrinter printer{out, depth};
    visitMembers(printer, record);
}

}  // namespace

std::string levelToText(const LevelSaveable& level) {
    std::string out(recordWireName(RecordKind::Level));
    out += '\n';
    // Depth 1 indents the root's members by two spaces under its name.
    printRecord(out, level, 1);
    return out;
}

}  // namespace save
