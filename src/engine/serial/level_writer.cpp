// Writes a record the way .NET's BinaryFormatter does, so that its output and ours are the same
// bytes: the root first, then every list, array and nested record in the order the first reference
// to it was written (a queue). Ids count up from 1 in the order objects are first met; the library
// takes the id after the root's. The first object of each class carries the class's member names
// and types, later ones refer to it. Each string, list and array is its own object, except the
// empty string: .NET has a single one, so later empty strings are references to the first, and, as
// in .NET, meeting an object again uses up an id unless it was the object met just before.
#include <deque>
#include <string>
#include <variant>

#include "engine/serial/byte_writer.hpp"
#include "engine/serial/level_codec.hpp"
#include "engine/serial/record_schema.hpp"
#include "engine/serial/stream_limits.hpp"
#include "engine/serial/utf8.hpp"
#include "engine/serial/wire_format.hpp"

namespace engine::serial {
namespace {

namespace rec = wire::record;
using schema::ClassSchema;
using schema::SlotType;

// ListOf, ArrayOf and One tag a borrowed pointer with the form it takes on the wire, since lists
// and arrays are both vectors here. The tag picks the writePending overload. Nothing is copied, so
// the record must stay alive and unchanged until the queue is empty.
template <class T>
struct ListOf {
    const std::vector<T>* items;
};
template <class T>
struct ArrayOf {
    const std::vector<T>* items;
};
template <class R>
struct One {
    const R* record;
};

using Pending =
    std::variant<ArrayOf<float>, ArrayOf<bool>, ArrayOf<NullableString>, ListOf<NullableString>,
                 ListOf<SaveableLevelObject>, ListOf<SaveableCellData>, ListOf<NTF_save>, ListOf<ME_RoomData>,
                 ArrayOf<SaveableLevelObject>, ArrayOf<SaveableCellData>, ArrayOf<NTF_save>, ArrayOf<ME_RoomData>,
                 One<SaveableLevelObject>, One<SaveableCellData>, One<NTF_save>, One<ME_RoomData>>;

// Good for one write() call: ids, the class table and the entry count are not reset afterwards.
class LevelWriter {
public:
    std::string write(const LevelSaveable& level) {
        const std::int32_t root = newId();
        library_ = newId();
        out_.u8(rec::kStreamHeader);
        out_.i32(root);
        out_.i32(-1);  // no header object
        out_.i32(1);   // format version 1.0
        out_.i32(0);
        out_.u8(rec::kBinaryLibrary);
        out_.i32(library_);
        out_.lengthPrefixed(schema::kLibraryFullName);
        writeRecord(root, level);
        while (!queue_.empty()) {
            // Copied out before the pop, which destroys the front entry; writing this one may push
            // more.
            const auto [id, pending] = queue_.front();
            queue_.pop_front();
            std::visit([&, id = id](const auto& what) { writePending(id, what); }, pending);
        }
        out_.u8(rec::kMessageEnd);
        if (out_.size() > limits::kMaxStreamBytes) throw FormatError("the record's stream is over the size limit");
        return out_.take();
    }

    // Called by MemberWriter for each member value, in member order.
    void value(std::int32_t v) { out_.i32(v); }
    void value(float v) { out_.f32(v); }
    void value(bool v) { out_.u8(v ? 1 : 0); }
    // Strings are written in place, at the member or element itself, unlike lists and arrays,
    // which leave a reference and wait in the queue.
    void value(const NullableString& text) {
        if (!text) {
            out_.u8(rec::kObjectNull);
            return;
        }
        writeString(*text);
    }
    // P has to be named by the caller, as the vector's type cannot tell a list from an array. The
    // queue entry points at the vector inside target.
    template <class P, class T>
    void reference(const std::optional<std::vector<T>>& target) {
        if (!target) {
            out_.u8(rec::kObjectNull);
            return;
        }
        reference(Pending{P{&*target}});
    }

private:
    // Ids run from 1 up to and including kMaxObjects. Taking one also ends a run of empty strings,
    // so callers that have just met an empty string must set lastMetEmptyString_ again afterwards.
    std::int32_t newId() {
        if (nextId_ > limits::kMaxObjects) throw FormatError("the record holds more objects than a stream may");
        lastMetEmptyString_ = false;
        return static_cast<std::int32_t>(nextId_++);
    }

    // Spends the id now but leaves the object for its turn in the queue. With the next id at 3, a
    // list followed by a string get 3 and 4, though the string's bytes come out first.
    void reference(Pending pending) {
        const std::int32_t id = newId();
        out_.u8(rec::kMemberReference);
        out_.i32(id);
        queue_.push_back({id, pending});
    }

    void writeString(std::string_view text) {
        if (text.size() > limits::kMaxStringBytes) throw FormatError("a string is over the length limit");
        if (!isValidUtf8(text)) throw FormatError("a string is not valid UTF-8");
        // Say the next id is 5 and the strings are "", "", "a", "". The first is written as object
        // 5; the second refers to 5 and spends nothing; "a" gets 6; the last uses up 7 and again
        // refers to 5. A null in between does not break a run, because it takes no id.
        if (text.empty() && emptyStringId_ != 0) {
            if (!lastMetEmptyString_) newId();
            lastMetEmptyString_ = true;
            out_.u8(rec::kMemberReference);
            out_.i32(emptyStringId_);
            return;
        }
        const std::int32_t id = newId();
        if (text.empty()) {
            emptyStringId_ = id;
            lastMetEmptyString_ = true;
        }
        out_.u8(rec::kObjectString);
        out_.i32(id);
        out_.lengthPrefixed(text);
    }

    // Common start of the array forms; the caller adds the element type, where the form has one,
    // and then the elements. The limits are checked before any byte of the header goes out. A list
    // is counted once, through its _items array, and elements_ sums over the whole stream.
    void arrayHeader(std::uint8_t kind, std::int32_t id, std::size_t length) {
        if (length > limits::kMaxArrayLength) throw FormatError("a list or array is over the length limit");
        elements_ += length;
        if (elements_ > limits::kMaxStreamElements) {
            throw FormatError("the record holds more list and array entries than a stream may");
        }
        out_.u8(kind);
        out_.i32(id);
        if (kind == rec::kBinaryArray) {
            out_.u8(wire::shape::kSingle);
            out_.i32(1);  // rank
        }
        out_.i32(static_cast<std::int32_t>(length));
    }

    void writePending(std::int32_t id, ArrayOf<float> array) {
        arrayHeader(rec::kArraySinglePrimitive, id, array.items->size());
        out_.u8(wire::primitive::kSingle);
        for (float v : *array.items) out_.f32(v);
    }

    void writePending(std::int32_t id, ArrayOf<bool> array) {
        arrayHeader(rec::kArraySinglePrimitive, id, array.items->size());
        out_.u8(wire::primitive::kBoolean);
        // std::vector<bool> may pack its entries into bits, so they are written out one by one as
        // bytes.
        for (bool v : *array.items) out_.u8(v ? 1 : 0);
    }

    // Nulls are only counted until a string or the end of the array flushes them. For null, null,
    // "a", null this writes a run of two, the string, then a single null record.
    void writePending(std::int32_t id, ArrayOf<NullableString> array) {
        arrayHeader(rec::kArraySingleString, id, array.items->size());
        std::size_t nulls = 0;
        for (const NullableString& text : *array.items) {
            if (!text) {
                ++nulls;
                continue;
            }
            writeNulls(nulls);
            nulls = 0;
            writeString(*text);
        }
        writeNulls(nulls);
    }

    // A run of null elements: one null record for a single one, else a counted run.
    void writeNulls(std::size_t count) {
        if (count == 1) {
            out_.u8(rec::kObjectNull);
        } else if (count > 1 && count < 256) {
            // One count byte holds at most 255, so a run of 256 takes the four-byte form. A count
            // of 0 writes nothing, which is why callers need no check.
            out_.u8(rec::kObjectNullMultiple256);
            out_.u8(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            out_.u8(rec::kObjectNullMultiple);
            out_.i32(static_cast<std::int32_t>(count));
        }
    }

    // Writes the three members in the order listClass in the schema declares them. The entries
    // come later, when the ArrayOf over the same vector leaves the queue, so a list takes two ids:
    // its own and its array's.
    template <class T>
    void writePending(std::int32_t id, ListOf<T> list) {
        writeClassHeader(id, listClass<T>());
        // _items holds exactly the entries; _version is the count of changes a list filled by
        // appending would have. Readers ignore it.
        reference(Pending{ArrayOf<T>{list.items}});
        out_.i32(static_cast<std::int32_t>(list.items->size()));
        out_.i32(static_cast<std::int32_t>(list.items->size()));
    }

    // Elements are held by value, so none can be null. The references come out as one block with
    // consecutive ids, such as 10, 11 and 12 for three records, and the records follow when the
    // queue reaches them.
    template <class R>
    void writePending(std::int32_t id, ArrayOf<R> array) {
        arrayHeader(rec::kBinaryArray, id, array.items->size());
        out_.u8(wire::type::kClass);
        out_.lengthPrefixed(schema::recordWireName(schema::recordKindOf<R>));
        out_.i32(library_);
        for (const R& record : *array.items) reference(Pending{One<R>{&record}});
    }

    template <class R>
    void writePending(std::int32_t id, One<R> one) {
        writeRecord(id, *one.record);
    }

    template <class T>
    static std::size_t listClass() {
        // The branch not taken is never instantiated, so recordKindOf is not asked about strings.
        if constexpr (std::is_same_v<T, NullableString>) {
            return schema::classIndex({schema::Slot::StringList});
        } else {
            return schema::classIndex({schema::Slot::RecordList, schema::recordKindOf<T>});
        }
    }

    // Defined below MemberWriter, which its body needs as a complete type.
    template <class R>
    void writeRecord(std::int32_t id, const R& record);

    void writeClassHeader(std::int32_t id, std::size_t classIndex) {
        std::int32_t& first = firstOfClass_[classIndex];
        // Zero means the class has not been written yet, as ids start at 1. If its first object
        // was 3, a later object 9 writes just 9 and 3 here, then its member values.
        if (first != 0) {
            out_.u8(rec::kClassWithId);
            out_.i32(id);
            out_.i32(first);
            return;
        }
        first = id;
        const ClassSchema& cls = schema::classes()[classIndex];
        out_.u8(cls.systemClass ? rec::kSystemClassWithMembersAndTypes : rec::kClassWithMembersAndTypes);
        out_.i32(id);
        out_.lengthPrefixed(cls.wireName);
        out_.i32(static_cast<std::int32_t>(cls.members.size()));
        // Names, type codes and extra type data each go out for the whole class before the next
        // kind starts, so these loops cannot be merged. A member is matched across them by its
        // position.
        for (const auto& member : cls.members) out_.lengthPrefixed(member.name);
        for (const auto& member : cls.members) out_.u8(member.wire.binaryType);
        for (const auto& member : cls.members) writeTypeInfo(member.wire);
        if (!cls.systemClass) out_.i32(library_);
    }

    // Adds what the type code leaves open. Strings and string arrays fall to the default and write
    // nothing, since their code already says it all.
    void writeTypeInfo(const schema::WireType& type) {
        namespace bt = wire::type;
        switch (type.binaryType) {
            case bt::kPrimitive:
            case bt::kPrimitiveArray: out_.u8(type.primitive); break;
            case bt::kSystemClass: out_.lengthPrefixed(type.className); break;
            case bt::kClass:
                out_.lengthPrefixed(type.className);
                out_.i32(library_);
                break;
            default: break;
        }
    }

    ByteWriter out_;
    // First in, first out: this order decides where objects land in the stream.
    std::deque<std::pair<std::int32_t, Pending>> queue_;
    std::size_t nextId_ = 1;
    std::size_t elements_ = 0;
    std::int32_t library_ = 0;
    std::int32_t emptyStringId_ = 0;
    bool lastMetEmptyString_ = false;
    // Indexed by schema::classIndex; holds the id of the first object written of each class.
    std::vector<std::int32_t> firstOfClass_ = std::vector<std::int32_t>(schema::classes().size());
};

// Sorts the members visitMembers passes in by their type. For arrays the plain overloads win over
// the template. Lists need a function of another name, because NullableList and NullableArray are
// the same C++ type and overloading could not separate them.
struct MemberWriter {
    LevelWriter& writer;

    template <class T>
    void operator()(std::string_view, const T& value) {
        writer.value(value);
    }
    void operator()(std::string_view, const NullableArray<float>& array) { writer.reference<ArrayOf<float>>(array); }
    void operator()(std::string_view, const NullableArray<bool>& array) { writer.reference<ArrayOf<bool>>(array); }
    void operator()(std::string_view, const NullableArray<NullableString>& array) {
        writer.reference<ArrayOf<NullableString>>(array);
    }
    template <class T>
    void list(std::string_view, const NullableList<T>& list) {
        writer.reference<ListOf<T>>(list);
    }
};

// The header's member order was collected by the same visitMembers that now writes the values, so
// the two agree without any name being written here.
template <class R>
void LevelWriter::writeRecord(std::int32_t id, const R& record) {
    writeClassHeader(id, schema::classIndex({schema::Slot::Record, schema::recordKindOf<R>}));
    MemberWriter members{*this};
    visitMembers(members, record);
}

}  // namespace

std::string writeLevel(const LevelSaveable& level) { return LevelWriter{}.write(level); }

}  // namespace engine::serial
