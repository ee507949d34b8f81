#pragma once

#include <QByteArray>
#include <QStringList>

#include <map>
#include <optional>
#include <variant>

/// Action Message Format 3, the encoding of the store's files. Each file holds one object.
namespace voltara::amf3 {

/// Null, or undefined.
struct Null {
    bool operator==(const Null&) const = default;
};

/// A well-formed value of a kind that the store has no use for. It is read past, and written as undefined.
struct Other {
    bool operator==(const Other&) const = default;
};

using Value = std::variant<Null, Other, QString, QStringList>;
using Object = std::map<QString, Value>;

/// Writes an anonymous dynamic object. Its members' names must not be empty.
QByteArray encode(const Object& object);

/// The members of the one object that the bytes hold; nothing if they hold anything else, or less, or more.
std::optional<Object> decode(const QByteArray& bytes);

} // namespace voltara::amf3
