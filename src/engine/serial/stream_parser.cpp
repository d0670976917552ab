// Parses a stream into an ObjectGraph. Records may come in any order the format allows: objects
// inline or referenced before or after they appear, shared by several references, libraries before
// any record. Each class record is checked against the schema as soon as its header is read, and
// each inline object against the member or element that holds it, so nesting can only follow the
// records' own structure (a few levels) and no unknown type is ever built. References are checked
// once the whole stream is read; since every reference must point to an object of the kind its
// holder expects and the schema lets no record hold its own kind, a cycle cannot pass that check.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/serial/byte_reader.hpp"
#include "engine/serial/concat.hpp"
#include "engine/serial/format_error.hpp"
#include "engine/serial/object_graph.hpp"
#include "engine/serial/shown_text.hpp"
#include "engine/serial/stream_limits.hpp"
#include "engine/serial/utf8.hpp"
#include "engine/serial/wire_format.hpp"

namespace engine::serial::graph {
namespace {

namespace rec = wire::record;
namespace bt = wire::type;
using schema::ClassSchema;
using schema::Slot;
using schema::SlotType;

// What holds the value being read, named only when an error message needs it.
struct Holder {
    // Tested by text() to choose the wording, so a Holder sets either this or `place`.
    std::string_view member;  // empty when the holder is not a member
    std::string_view place;

    std::string text() const { return member.empty() ? std::string(place) : concat("member ", quoted(member)); }
};
constexpr Holder kTopLevel{{}, "the top level"};
constexpr Holder kArrayElement{{}, "an array element"};

// Object ids to object indices. .NET numbers objects densely from 1, so small positive ids live in
// a flat table and only other ids in a map.
class IdTable {
public:
    // Returns false when the id is already taken, which addObject reports as a duplicate. Ids from
    // 1 to kDenseIds go to the flat table; zero, negative and larger ids go to the map. Example:
    // id 5 with index 0 in an empty table grows it to 6 entries and stores 1 in dense_[5].
    bool insert(std::int32_t id, std::uint32_t index) {
        if (id > 0 && static_cast<std::size_t>(id) <= kDenseIds) {
            if (dense_.size() <= static_cast<std::size_t>(id)) dense_.resize(static_cast<std::size_t>(id) + 1);
            if (dense_[static_cast<std::size_t>(id)] != 0) return false;
            dense_[static_cast<std::size_t>(id)] = index + 1;
            return true;
        }
        return sparse_.emplace(id, index).second;
    }

    // An id in the dense range but past the table's current end falls through to the map. insert
    // puts no such id there, so the answer is still nullopt.
    std::optional<std::uint32_t> find(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) {
            const std::uint32_t entry = dense_[static_cast<std::size_t>(id)];
            return entry != 0 ? std::optional(entry - 1) : std::nullopt;
        }
        const auto found = sparse_.find(id);
        return found != sparse_.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    // 4 * 262144 = 1048576 ids, so one large id in a small stream cannot make the table grow past
    // about 4 MiB.
    static constexpr std::size_t kDenseIds = 4 * limits::kMaxObjects;
    std::vector<std::uint32_t> dense_;  // index + 1, or 0 for no object
    std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

class StreamParser {
public:
    StreamParser(std::string_view stream, const schema::StreamSchema& schema) : in_(stream), schema_(schema) {
        graph_.stream = stream;
    }

    // Reads the header, then records up to the end record, then fills in the references and checks
    // the root last. The root can only be looked up at the end because its object may stand
    // anywhere in the stream. Call it once per parser, since it moves the graph out.
    ObjectGraph parse() {
        if (graph_.stream.size() > limits::kMaxStreamBytes) throw FormatError("the file is over the size limit");
        // A starting capacity of one value per four stream bytes, not a limit. The size check
        // above has to come first: it keeps this reservation to 1048576 values at most.
        graph_.values.reserve(graph_.stream.size() / 4);
        if (in_.u8() != rec::kStreamHeader) in_.fail("the data does not start with a stream header");
        const std::int32_t rootId = in_.i32();
        in_.i32();  // header object id: none in save files, and nothing reads it
        const std::int32_t major = in_.i32();
        const std::int32_t minor = in_.i32();
        if (major != 1 || minor != 0) in_.fail("unsupported stream version");
        for (;;) {
            const std::uint8_t kind = nextRecord();
            if (kind == rec::kMessageEnd) break;
            // The top level passes no expected type, so any known string, class or array may stand
            // here, in any order.
            parseObject(kind, nullptr, kTopLevel);
        }
        if (!in_.atEnd()) in_.fail("data follows the end record");
        resolveReferences();
        const auto root = objectIndex_.find(rootId);
        if (!root) throw FormatError(concat("the root object ", std::to_string(rootId), " is missing"));
        if (graph_.objects[*root].type != schema_.root()) {
            throw FormatError(concat("the root object is not a ", schema_.recordName(schema_.root().record)));
        }
        graph_.root = *root;
        return std::move(graph_);
    }

private:
    struct Metadata {
        std::size_t classIndex = 0;
        // If the schema lists members a, b, c and the stream names them c, a, b, this holds 2, 0,
        // 1. One byte is enough because a record description may have at most 255 members.
        std::vector<std::uint8_t> order;  // stream member position -> schema member index
    };
    struct Reference {
        // An index into graph_.values rather than a pointer, because that vector keeps growing
        // while later objects are read.
        std::uint32_t value = 0;
        std::int32_t id = 0;
        SlotType expected;
    };

    // The kind of the next record; libraries may come before any record and are taken on the way.
    std::uint8_t nextRecord() {
        for (;;) {
            const std::uint8_t kind = in_.u8();
            if (kind != rec::kBinaryLibrary) return kind;
            const std::int32_t id = in_.i32();
            const std::string_view name = readName();
            // Checked before the insertion, so the map holds at most 64 entries.
            if (libraries_.size() == limits::kMaxLibraries) in_.fail("too many library records");
            // Keeps just the answer to whether this is the game's library. The version and the
            // rest of the full name play no part in the comparison.
            if (!libraries_.emplace(id, schema::simpleLibraryName(name) == schema_.libraryName()).second) {
                in_.fail(concat("library id ", std::to_string(id), " is used twice"));
            }
        }
    }

    // Sorts the failure into three messages: a kind that is valid elsewhere but not here, a kind
    // the format has but save files do not use, and a byte that is no handled kind at all.
    [[noreturn]] void unexpected(std::uint8_t kind, const Holder& where) {
        switch (kind) {
            case rec::kStreamHeader:
            case rec::kMessageEnd:
            case rec::kObjectNull:
            case rec::kObjectNullMultiple256:
            case rec::kObjectNullMultiple:
            case rec::kMemberReference:
                in_.fail(concat("record kind ", std::to_string(kind), " cannot stand at ", where.text()));
            case rec::kSystemClassWithMembers:
            case rec::kClassWithMembers:
            case rec::kMemberPrimitiveTyped:
            case rec::kArraySingleObject:
            case rec::kMethodCall:
            case rec::kMethodReturn:
                in_.fail(concat("record kind ", std::to_string(kind), " is not used by save files"));
            default: in_.fail(concat("unknown record kind ", std::to_string(kind)));
        }
    }

    // A string, class or array record whose kind byte was just read; `expected` is what its holder
    // needs (none at the top level). Returns its object index.
    std::uint32_t parseObject(std::uint8_t kind, const SlotType* expected, const Holder& where) {
        switch (kind) {
            case rec::kObjectString: return parseString(expected, where);
            case rec::kClassWithId:
            case rec::kSystemClassWithMembersAndTypes:
            case rec::kClassWithMembersAndTypes: return parseClass(kind, expected, where);
            case rec::kArraySinglePrimitive:
            case rec::kArraySingleString:
            case rec::kBinaryArray: return parseArray(kind, expected, where);
            // unexpected does not return, so this branch needs no object index.
            default: unexpected(kind, where);
        }
    }

    // The comparison covers the record kind as well as the slot, so a list of one record is
    // refused where a list of another is expected. A null `expected` accepts everything. Callers
    // run this before reading any nested content, which keeps recursion within the structure the
    // schema allows.
    void checkHolder(SlotType found, const SlotType* expected, const Holder& where) {
        if (expected && *expected != found) {
            in_.fail(
                concat(where.text(), " holds a ", schema_.describe(*expected), ", not a ", schema_.describe(found)));
        }
    }

    // The returned index is the object's position in graph_.objects, which is what
    // Value::Kind::Object values carry. Ids are looked up only through objectIndex_, so both must
    // be updated together.
    std::uint32_t addObject(std::int32_t id, Object object) {
        if (graph_.objects.size() == limits::kMaxObjects) in_.fail("the stream holds too many objects");
        const auto index = static_cast<std::uint32_t>(graph_.objects.size());
        if (!objectIndex_.insert(id, index)) in_.fail(concat("object id ", std::to_string(id), " is used twice"));
        graph_.objects.push_back(object);
        return index;
    }

    // A library, class or member name: UTF-8 like every other text of the stream.
    std::string_view readName() {
        // Taken before the read, so the message points at the start of the length prefix and not
        // past the name.
        const std::size_t at = in_.offset();
        const std::string_view text = in_.lengthPrefixed(limits::kMaxNameBytes);
        if (!isValidUtf8(text)) in_.fail(concat("the name at offset ", std::to_string(at), " is not valid UTF-8"));
        return text;
    }

    // Appends `count` null values in one block and returns the index of the first. Callers must
    // keep that index and not a pointer or reference, since reading a nested object calls this
    // again and may move the vector. A count of 0 returns the current end.
    std::uint32_t reserveValues(std::size_t count) {
        // Fits 32 bits: 262144 objects of at most 255 members plus 1048576 array elements come to
        // about 68 million values.
        const auto first = static_cast<std::uint32_t>(graph_.values.size());
        graph_.values.resize(graph_.values.size() + count);
        return first;
    }

    std::uint32_t parseString(const SlotType* expected, const Holder& where) {
        const std::int32_t id = in_.i32();
        checkHolder({Slot::String}, expected, where);
        const std::string_view text = in_.lengthPrefixed(limits::kMaxStringBytes);
        if (!isValidUtf8(text)) in_.fail(concat("string ", std::to_string(id), " is not valid UTF-8"));
        // The graph stores a string as offset and length within the stream. The subtraction has a
        // meaning only because `text` points into the same buffer as graph_.stream.
        const auto offset = static_cast<std::uint32_t>(text.data() - graph_.stream.data());
        return addObject(id, {{Slot::String}, offset, static_cast<std::uint32_t>(text.size())});
    }

    // Reads one class instance: finds its metadata, checks the type against the holder, reserves
    // one value per schema member, then reads the members. Nested objects are parsed from inside
    // the last step, so this function can be re-entered through readValue.
    std::uint32_t parseClass(std::uint8_t kind, const SlotType* expected, const Holder& where) {
        const std::int32_t id = in_.i32();
        const Metadata* metadata = nullptr;
        if (kind == rec::kClassWithId) {
            // The id of an earlier object whose record carried the full class description. Unlike
            // object references, it cannot point forward: without the member order the bytes that
            // follow could not be read.
            const std::int32_t metadataId = in_.i32();
            const auto found = metadata_.find(metadataId);
            if (found == metadata_.end()) {
                in_.fail(concat("object ", std::to_string(id), " refers to class metadata ", std::to_string(metadataId),
                                " that has not been given"));
            }
            // The pointer has to survive nested objects that add metadata of their own.
            // unordered_map keeps its elements in place when it grows, so it does; a vector would
            // not allow this.
            metadata = &found->second;
        } else {
            metadata = &parseClassMetadata(kind, id);
        }
        const ClassSchema& cls = schema_.classes()[metadata->classIndex];
        checkHolder(cls.self, expected, where);
        const std::uint32_t first = reserveValues(cls.members.size());
        // Registered before the members are read, so a nested object that reuses this id is
        // refused, and a holder gets a lower index than the objects inline in it.
        const std::uint32_t index = addObject(id, {cls.self, first, static_cast<std::uint32_t>(cls.members.size())});
        // Members are read in stream order but stored in schema order. With `first` 10 and order
        // 2, 0, 1, the values land at 12, 10 and 11, so users of the graph can find a member by
        // its schema index.
        for (std::uint8_t member : metadata->order) {
            const auto& schemaMember = cls.members[member];
            readValue(first + member, schemaMember.type, schemaMember.name);
        }
        return index;
    }

    // Reads the class name, the member count, all member names, all type codes, all additional
    // type information and, for the game's own classes, a library id. That is the byte order of
    // the format, so none of these steps can be swapped. The result is stored under the object's
    // own id, for later kClassWithId records to name.
    const Metadata& parseClassMetadata(std::uint8_t kind, std::int32_t id) {
        const bool system = kind == rec::kSystemClassWithMembersAndTypes;
        const std::string_view name = readName();
        const auto classIndex = system ? schema_.findListClass(name) : schema_.findRecordClass(name);
        if (!classIndex) in_.fail(concat("unknown class ", quoted(name)));
        const ClassSchema& cls = schema_.classes()[*classIndex];
        const std::int32_t count = in_.i32();
        // The sign test must come first: cast to size_t, a negative count would become a huge
        // number.
        if (count < 0 || static_cast<std::size_t>(count) != cls.members.size()) {
            in_.fail(concat("class ", quoted(name), " has ", std::to_string(count), " members, not ",
                            std::to_string(cls.members.size())));
        }
        Metadata metadata{*classIndex, {}};
        // The count equals the schema's, each name is known and none comes twice, so `order` ends
        // up as a permutation of the schema's members. parseClass relies on this to fill each
        // value exactly once.
        std::vector<bool> seen(cls.members.size());
        for (std::int32_t k = 0; k < count; ++k) {
            const std::string_view member = readName();
            const auto index = cls.memberIndex(member);
            if (!index) in_.fail(concat("class ", quoted(name), " has no member ", quoted(member)));
            if (seen[*index]) in_.fail(concat("class ", quoted(name), " names member ", quoted(member), " twice"));
            seen[*index] = true;
            metadata.order.push_back(static_cast<std::uint8_t>(*index));
        }
        std::vector<std::uint8_t> binaryTypes;
        // All the codes come before the first piece of additional information, so they are
        // collected here and used in the next loop.
        for (std::int32_t k = 0; k < count; ++k) binaryTypes.push_back(readBinaryType());
        for (std::int32_t k = 0; k < count; ++k) {
            const schema::MemberSchema& member = cls.members[metadata.order[k]];
            // Compares the whole declaration, not just the code. A float member declared as an int
            // fails here, before its four bytes could be read with the wrong meaning.
            if (readTypeInfo(binaryTypes[k]) != member.wire) {
                in_.fail(concat("member ", quoted(member.name), " of ", quoted(name), " is not declared as a ",
                                schema_.describe(member.type)));
            }
        }
        // System class records carry no library id; reading one here would shift everything after
        // it by four bytes.
        if (!system) {
            const std::int32_t library = in_.i32();
            if (!inGameLibrary(library)) in_.fail(concat("class ", quoted(name), " is not from the game's library"));
        }
        // Catches a second class description under the same id. A clash with a string, an array or
        // a kClassWithId object shows up in addObject.
        const auto [entry, added] = metadata_.emplace(id, std::move(metadata));
        if (!added) in_.fail(concat("object id ", std::to_string(id), " is used twice"));
        return entry->second;
    }

    std::uint8_t readBinaryType() {
        const std::uint8_t code = in_.u8();
        if (code > bt::kLast) in_.fail(concat("unknown member type code ", std::to_string(code)));
        return code;
    }

    std::uint8_t readPrimitiveCode() {
        const std::uint8_t code = in_.u8();
        if (!wire::primitive::isKnown(code)) in_.fail(concat("unknown primitive type code ", std::to_string(code)));
        return code;
    }

    bool inGameLibrary(std::int32_t id) {
        const auto found = libraries_.find(id);
        // The library record must come before the first class that names it. nextRecord takes
        // library records as it meets them, so a missing entry means the id was not given earlier.
        if (found == libraries_.end()) in_.fail(concat("library ", std::to_string(id), " has not been given"));
        return found->second;
    }

    // The additional information that follows a binary type code.
    schema::WireType readTypeInfo(std::uint8_t binaryType) {
        // Fields that the code does not use keep their defaults, as in the schema's own WireType
        // values, so the two can be compared as a whole.
        schema::WireType type{.binaryType = binaryType};
        switch (binaryType) {
            case bt::kPrimitive:
            case bt::kPrimitiveArray: type.primitive = readPrimitiveCode(); break;
            case bt::kSystemClass: {
                // Compared by meaning, so that only simple library names matter.
                const std::string_view name = readName();
                const auto list = schema_.findListClass(name);
                // A known list takes the schema's spelling, so a name that gives another mscorlib
                // version still compares equal. An unknown name is kept as it is and then fails
                // the comparison in parseClassMetadata.
                type.className = list ? schema_.classes()[*list].wireName : std::string(name);
                break;
            }
            case bt::kClass:
                type.className = readName();
                type.inGameLibrary = inGameLibrary(in_.i32());
                break;
            // Codes such as kString and kStringArray have no additional information, so no byte
            // may be consumed for them.
            default: break;
        }
        return type;
    }

    // Reads an array length and counts it towards the whole stream, before anything is reserved.
    // Two arrays of 600000 elements each pass the limit of 1048576 for one array, but the second
    // brings the total to 1200000 and is refused.
    std::uint32_t checkedLength(std::string_view what) {
        const std::int32_t length = in_.i32();
        if (length < 0) in_.fail(concat(what, " has a negative length"));
        if (static_cast<std::size_t>(length) > limits::kMaxArrayLength) {
            in_.fail(concat(what, " of ", std::to_string(length), " elements is over the limit"));
        }
        elements_ += static_cast<std::size_t>(length);
        if (elements_ > limits::kMaxStreamElements) in_.fail("the stream holds too many array elements");
        return static_cast<std::uint32_t>(length);
    }

    SlotType primitiveArrayType(std::uint8_t code) {
        if (code == wire::primitive::kSingle) return {Slot::FloatArray};
        if (code == wire::primitive::kBoolean) return {Slot::BoolArray};
        in_.fail(concat("arrays of primitive type ", std::to_string(code), " are not used by save files"));
    }

    // Three record kinds lead to the same few array types. Each branch reads its header up to the
    // element type; the rest is shared: check against the holder, reserve the values, register the
    // object, read the elements. An empty array is a normal object with length 0.
    std::uint32_t parseArray(std::uint8_t kind, const SlotType* expected, const Holder& where) {
        const std::int32_t id = in_.i32();
        std::uint32_t length = 0;
        SlotType type;
        // The length stands before the element type in the stream, so it has to be read first.
        if (kind == rec::kArraySinglePrimitive) {
            length = checkedLength("an array");
            type = primitiveArrayType(readPrimitiveCode());
        } else if (kind == rec::kArraySingleString) {
            length = checkedLength("an array");
            type = {Slot::StringArray};
        } else {
            const std::uint8_t shape = in_.u8();
            if (shape > wire::shape::kLast) in_.fail(concat("unknown array shape ", std::to_string(shape)));
            if (shape != wire::shape::kSingle) in_.fail("only single-dimension arrays are used by save files");
            const std::int32_t rank = in_.i32();
            // With this shape and rank 1 exactly one length follows and no lower bounds, which is
            // what the next read counts on.
            if (rank != 1) in_.fail(concat("a single-dimension array of rank ", std::to_string(rank)));
            length = checkedLength("an array");
            type = elementArrayType(readBinaryType());
        }
        checkHolder(type, expected, where);
        const bool floats = type.slot == Slot::FloatArray;
        // Floats take 4 bytes each and booleans 1, so 1000 floats need 4000 bytes to be left.
        // Testing this before reserveValues stops a short stream from claiming a large block.
        // Arrays of strings or records are left out, since a run of nulls can stand for many
        // elements in a few bytes.
        if ((floats || type.slot == Slot::BoolArray) && (floats ? std::size_t{length} * 4 : length) > in_.remaining()) {
            in_.fail("an array is longer than the data left");
        }
        const std::uint32_t first = reserveValues(length);
        const std::uint32_t index = addObject(id, {type, first, length});
        if (floats || type.slot == Slot::BoolArray) {
            for (std::uint32_t i = first; i < first + length; ++i) {
                // A float is kept as its 32 raw bits, without conversion. Any boolean byte other
                // than 0 becomes 1, so equal booleans have equal values.
                graph_.values[i] = floats ? Value{Value::Kind::Single, in_.u32()}
                                          : Value{Value::Kind::Boolean, in_.u8() != 0 ? 1u : 0u};
            }
            return index;
        }
        const SlotType element =
            type.slot == Slot::StringArray ? SlotType{Slot::String} : SlotType{Slot::Record, type.record};
        // readElement returns at least 1 and at most the room left, so the loop moves on each time
        // and ends exactly at `length`. For 5 elements given as a string, a run of 3 nulls and a
        // reference, i goes 0, 1, 4, 5.
        for (std::uint32_t i = 0; i < length;) i += readElement(first + i, length - i, element);
        return index;
    }

    // Gives the same SlotType as the dedicated array records do, so a float[] is accepted in
    // either form and the holder check needs no special case.
    SlotType elementArrayType(std::uint8_t binaryType) {
        const schema::WireType element = readTypeInfo(binaryType);
        if (element.binaryType == bt::kPrimitive) return primitiveArrayType(element.primitive);
        if (element.binaryType == bt::kString) return {Slot::StringArray};
        if (element.binaryType == bt::kClass) {
            const auto record = schema_.findRecordClass(element.className);
            // The library is checked along with the name: a class of the same name from another
            // library is refused.
            if (!record || !schema_.isListed(static_cast<std::uint8_t>(*record)) || !element.inGameLibrary) {
                in_.fail(concat("arrays of ", quoted(element.className), " are not used by save files"));
            }
            return {Slot::RecordArray, static_cast<std::uint8_t>(*record)};
        }
        in_.fail(concat("arrays of element type ", std::to_string(binaryType), " are not used by save files"));
    }

    // One member value, in place at values[slot].
    void readValue(std::uint32_t slot, SlotType type, std::string_view member) {
        // Numbers and booleans stand in the stream as bare bytes with no record kind before them.
        // Calling nextRecord for them would take the first data byte for a kind.
        switch (type.slot) {
            case Slot::Int32: graph_.values[slot] = {Value::Kind::Int32, in_.u32()}; return;
            case Slot::Single: graph_.values[slot] = {Value::Kind::Single, in_.u32()}; return;
            case Slot::Boolean: graph_.values[slot] = {Value::Kind::Boolean, in_.u8() != 0 ? 1u : 0u}; return;
            default: break;
        }
        const Holder where{member, {}};
        const std::uint8_t kind = nextRecord();
        // A run of nulls covers several array elements, while a member is a single value. A null
        // member is written as kObjectNull.
        if (kind == rec::kObjectNullMultiple256 || kind == rec::kObjectNullMultiple) {
            in_.fail(concat("a run of nulls stands at ", where.text()));
        }
        readReferenceOrObject(kind, slot, type, where);
    }

    // One or more array elements from values[slot] on, with `room` elements left; returns how
    // many it filled.
    std::uint32_t readElement(std::uint32_t slot, std::uint32_t room, SlotType element) {
        const std::uint8_t kind = nextRecord();
        if (kind == rec::kObjectNullMultiple256 || kind == rec::kObjectNullMultiple) {
            // Signed and 64 bits wide, so the test below is right for both ends: compared in 32
            // bits with the unsigned `room`, a count of -1 would turn into 4294967295. A run of 0
            // is refused too, as it would fill nothing.
            const std::int64_t count = kind == rec::kObjectNullMultiple256 ? in_.u8() : in_.i32();
            if (count < 1 || count > room) {
                in_.fail(concat("a run of ", std::to_string(count), " nulls does not fit the ", std::to_string(room),
                                " elements left in its array"));
            }
            return static_cast<std::uint32_t>(count);  // the values are already null
        }
        readReferenceOrObject(kind, slot, element, kArrayElement);
        return 1;
    }

    void readReferenceOrObject(std::uint8_t kind, std::uint32_t slot, SlotType type, const Holder& where) {
        // The value was null from the moment reserveValues made it, so there is nothing to store.
        if (kind == rec::kObjectNull) return;
        if (kind == rec::kMemberReference) {
            // The target may not have been read yet, so the value stays null until
            // resolveReferences. `type` goes along because the holder is no longer known by then.
            references_.push_back({slot, in_.i32(), type});
            return;
        }
        // Parsed into a local first: the call may enlarge graph_.values, so no reference to the
        // slot may be held across it.
        const std::uint32_t object = parseObject(kind, &type, where);
        graph_.values[slot] = {Value::Kind::Object, object};
    }

    // Runs after the end record, when every id is in objectIndex_, so forward and backward
    // references are handled alike. Each target must match its holder's type exactly, the same
    // rule checkHolder applies to inline objects.
    void resolveReferences() {
        for (const Reference& reference : references_) {
            const auto target = objectIndex_.find(reference.id);
            if (!target) {
                throw FormatError(concat("a reference points to object ", std::to_string(reference.id),
                                         ", which is not in the stream"));
            }
            const SlotType found = graph_.objects[*target].type;
            if (found != reference.expected) {
                throw FormatError(concat("a reference to object ", std::to_string(reference.id), " needs a ",
                                         schema_.describe(reference.expected), ", but it is a ",
                                         schema_.describe(found)));
            }
            // References to the same id get the same object index, so a shared object stays one
            // object in the graph.
            graph_.values[reference.value] = {Value::Kind::Object, *target};
        }
    }

    ByteReader in_;
    // Held by reference, so the schema must outlive the parser.
    const schema::StreamSchema& schema_;
    ObjectGraph graph_;
    IdTable objectIndex_;
    std::unordered_map<std::int32_t, bool> libraries_;  // id -> is the game's library
    // Keyed by the id of the object that brought the description.
    std::unordered_map<std::int32_t, Metadata> metadata_;
    std::vector<Reference> references_;
    // Sum of all array lengths so far, kept by checkedLength.
    std::size_t elements_ = 0;
};

}  // namespace

// Each call builds its own parser, so ids, libraries and element counts do not carry over from one
// stream to the next.
ObjectGraph parseStream(std::string_view stream, const schema::StreamSchema& schema) {
    return StreamParser(stream, schema).parse();
}

}  // namespace engine::serial::graph
