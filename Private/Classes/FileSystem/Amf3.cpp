/*
 * Writes and reads the small part of AMF3 that the store needs. `Writer` appends markers, lengths
 * and texts to a byte array, without references. `Reader` walks a view of the input from front to
 * back and must consume even the values it drops, because their strings, objects and traits fill
 * the tables that later references index. A broken rule throws `Malformed`, which `decode` turns
 * into an empty result.
 */
#include "Private/Classes/FileSystem/Amf3.h"

#include <QStringDecoder>

#include <cstdint>
#include <vector>

namespace voltara::amf3 {
namespace {

// The order is that of the format: an enumerator's value is its marker byte, from 0 to 17.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

// The low bits of the integer that heads a string or an object. Without `inlined` it is an index into a table.
constexpr std::uint32_t inlined = 1;
constexpr std::uint32_t traitsInlined = 2;
constexpr std::uint32_t externalized = 4;
constexpr std::uint32_t dynamic = 8;

class Writer {
public:
    QByteArray write(const Object& object)
    {
        marker(Marker::Object);
        // The bits give 11, with a count of 0 sealed names above them, so all members follow as
        // pairs of name and value.
        integer(inlined | traitsInlined | dynamic);
        string({}); // No class name.
        for (const auto& [name, member] : object) {
            string(name);
            std::visit([this](const auto& held) { value(held); }, member);
        }
        // An empty name ends the pairs, which is why no member may have one.
        string({});
        return bytes_;
    }

private:
    void value(Null) { marker(Marker::Null); }
    void value(Other) { marker(Marker::Undefined); }

    void value(const QString& text)
    {
        marker(Marker::String);
        string(text);
    }

    void value(const QStringList& texts)
    {
        marker(Marker::Array);
        length(texts.size());
        string({}); // No named elements.
        for (const QString& text : texts)
            value(text);
    }

    void string(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        length(utf8.size());
        bytes_ += utf8;
    }

    // The count sits above the `inlined` bit: 5 is written as 11, and an empty text as 1.
    void length(qsizetype count) { integer(std::uint32_t(count) << 1 | inlined); }
    void marker(Marker kind) { bytes_ += char(kind); }

    /// 29 bits, high ones first: seven in each byte whose top bit says that more follow, and eight in a fourth.
    void integer(std::uint32_t number)
    {
        const int lastBits = number >> 21 ? 8 : 7;
        // 300 becomes 82 2C in hexadecimal, without leading zero groups. Once a fourth byte is
        // needed, the three before it are written even if they are zero: 0x200000 becomes 80 C0 80
        // 00.
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
            if (number >> shift || lastBits == 8)
                bytes_ += char(number >> shift | 0x80);
        bytes_ += char(number & ((1U << lastBits) - 1));
    }

    QByteArray bytes_;
};

struct Malformed {};

void require(bool condition)
{
    if (!condition)
        throw Malformed();
}

/// Nothing is allocated on the word of a length: what is stored has been read. Nested objects are checked and
/// dropped, so references, even circular ones, build nothing.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    Object read()
    {
        require(Marker(byte()) == Marker::Object);
        const std::uint32_t head = integer();
        require(head & inlined);
        // The outermost object takes index 0, so that later references count correctly. One that
        // points back to it yields `Other`.
        objects_.emplace_back(Other());
        Object object;
        members(head, [&](const QString& name, const Value& member) {
            require(name.size() <= maxNameLength);
            object[name] = member;
        });
        require(rest_.isEmpty());
        return object;
    }

private:
    // Nested values are read by recursion, so this also bounds the use of the stack.
    static constexpr int maxDepth = 64;
    static constexpr int maxValues = 100'000;
    static constexpr qsizetype maxNameLength = 1024; // By reference, a huge name could be compared again and again.

    struct Traits {
        QStringList sealed;
        bool isDynamic;
    };

    Value value()
    {
        // Counts over the whole input, including references, which can stand for much in few
        // bytes.
        require(++values_ <= maxValues);
        switch (const auto kind = Marker(byte())) {
        case Marker::Undefined:
        case Marker::Null:
            return Null();
        case Marker::False:
        case Marker::True:
            return Other();
        case Marker::Integer:
            integer();
            return Other();
        case Marker::Double:
            take(8);
            return Other();
        case Marker::String:
            return string();
        default:
            return referable(kind);
        }
    }

    Value referable(Marker kind)
    {
        require(kind <= Marker::Dictionary);
        const std::uint32_t head = integer();
        if (!(head & inlined))
            return lookUp(objects_, head >> 1);
        // The slot is taken before the contents are read, as the objects inside take the next ones
        // and may refer back to this one, finding `Other`. An index is kept because the table can
        // reallocate meanwhile.
        const std::size_t index = objects_.size();
        objects_.emplace_back(Other());
        require(++depth_ <= maxDepth);
        const Value read = kind == Marker::Array ? array(head >> 1) : skip(kind, head);
        --depth_;
        return objects_[index] = read;
    }

    Value array(qsizetype length)
    {
        bool onlyTexts = true;
        // Named elements come before the numbered ones. A single one makes the array `Other`, but
        // reading goes on to keep the position and the tables right.
        namedValues([&](const QString&, const Value&) { onlyTexts = false; });
        QStringList texts;
        for (qsizetype i = 0; i < length; ++i) {
            if (const Value element = value(); std::holds_alternative<QString>(element))
                texts << std::get<QString>(element);
            else
                onlyTexts = false;
        }
        // An empty array counts as an empty list of texts.
        return onlyTexts ? Value(texts) : Other();
    }

    Other skip(Marker kind, std::uint32_t head)
    {
        const qsizetype length = head >> 1;
        switch (kind) {
        case Marker::Object:
            members(head, [](const QString&, const Value&) {});
            break;
        case Marker::Date:
            take(8);
            break;
        case Marker::IntVector: // Vectors and dictionaries start with a byte of flags.
        case Marker::UintVector:
        case Marker::DoubleVector:
            // Three integers take 13 bytes, three doubles 25.
            take(1 + length * (kind == Marker::DoubleVector ? 8 : 4));
            break;
        case Marker::ObjectVector:
            take(1);
            // The type name is read as a string and not merely skipped, since it may enter the
            // string table.
            string();
            skipValues(length);
            break;
        case Marker::Dictionary:
            take(1);
            skipValues(2 * length);
            break;
        default:
            take(length);
        }
        return {};
    }

    void skipValues(qsizetype count)
    {
        for (; count > 0; --count)
            value();
    }

    template <class Visitor>
    void members(std::uint32_t head, Visitor visit)
    {
        // Held as a copy, because an object among the members can add to `traits_` and move its
        // elements. All sealed names precede the first value.
        const Traits shape = traits(head);
        for (const QString& name : shape.sealed)
            visit(name, value());
        if (shape.isDynamic)
            namedValues(visit);
    }

    template <class Visitor>
    void namedValues(Visitor visit)
    {
        for (QString name = string(); !name.isEmpty(); name = string())
            visit(name, value());
    }

    Traits traits(std::uint32_t head)
    {
        if (!(head & traitsInlined))
            return lookUp(traits_, head >> 2);
        require(!(head & externalized)); // Only its own class knows how long such an object is.
        string();
        // A head of 43 means two sealed names (43 >> 4) and, by the bit of 8, dynamic members
        // after them.
        Traits shape{.isDynamic = bool(head & dynamic)};
        sealedNames_ += head >> 4;
        require(sealedNames_ <= maxValues);
        for (std::uint32_t count = head >> 4; count > 0; --count)
            shape.sealed << string();
        return traits_.emplace_back(shape);
    }

    QString string()
    {
        const std::uint32_t head = integer();
        if (!(head & inlined))
            return lookUp(strings_, head >> 1);
        // The empty string is never put in the table, so it takes no index.
        if (head == inlined)
            return {};
        // Stateless decoding reports a sequence cut off at the end as an error, and a leading byte
        // order mark is kept as part of the text.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8(take(head >> 1));
        require(!utf8.hasError());
        return strings_.emplace_back(text);
    }

    std::uint32_t integer()
    {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t next = byte();
            number = number << 7 | (next & 0x7f);
            if (!(next & 0x80))
                return number;
        }
        // The fourth byte has no continuation bit and gives all its eight bits, 29 in total.
        return number << 8 | byte();
    }

    std::uint8_t byte() { return std::uint8_t(take(1).front()); }

    QByteArrayView take(qsizetype count)
    {
        require(count <= rest_.size());
        // The new `rest_` is computed first, then the exchange returns the old view, whose first
        // `count` bytes are the result. The check above must come before it, as `sliced` needs a
        // count within the view.
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    template <class T>
    static T lookUp(const std::vector<T>& table, std::size_t index)
    {
        require(index < table.size());
        return table[index];
    }

    // A view of the caller's bytes, which must outlive the reader.
    QByteArrayView rest_;
    std::vector<QString> strings_;
    std::vector<Value> objects_;
    std::vector<Traits> traits_;
    int depth_ = 0;
    int values_ = 0;
    qsizetype sealedNames_ = 0;
};

} // namespace

QByteArray encode(const Object& object)
{
    return Writer().write(object);
}

std::optional<Object> decode(const QByteArray& bytes)
{
    try {
        return Reader(bytes).read();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace voltara::amf3
