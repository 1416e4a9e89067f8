/*
 * Converts XML property lists to values and back. Reading goes from file to bytes to an XML tree,
 * which read, readDictionary and readArray walk by calling one another, and one bad element
 * anywhere makes the whole result empty. Writing visits each value with a Writer, which appends to
 * the tree that is then saved as text. The round trip keeps numbers but not every type, since
 * nulls, dates and data come back as strings.
 */
#include "engine/storage/PropertyList.h"

#include <array>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

constexpr int kMaxDepth = 32;
// The longest shortest-form double has 24 characters, so std::to_chars cannot run out of room.
constexpr std::size_t kLongestReal = sizeof "-1.2345678901234567e-308";
constexpr const char* kDoctype =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

// The XML library would read and write a decimal comma under the locale that a host may have set.

double parseReal(const char* text) {
    double real = 0;
    // Text that is not a number leaves 0 rather than failing the list.
    std::istringstream(text) >> real;
    return real;
}

std::string formatReal(double real) {
    std::array<char, kLongestReal> text{};
    // The shortest digits that read back as the same double, so 0.1 becomes 0.1. std::to_chars
    // writes no terminator, hence the end pointer.
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), real).ptr};
}

std::optional<Value> read(pugi::xml_node element, int depth);

std::optional<Value> readDictionary(pugi::xml_node element, int depth) {
    ValueMap map;
    // Keys and values alternate as siblings, so each step skips two. A last key without a value
    // hands read a null node, whose empty name matches no type, and the dictionary is refused.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        auto value = read(key.next_sibling(), depth + 1);
        if (std::string_view(key.name()) != "key" || !value) return std::nullopt;
        // Of duplicate keys the last one wins.
        map.insert_or_assign(key.child_value(), std::move(*value));
    }
    return map;
}

std::optional<Value> readArray(pugi::xml_node element, int depth) {
    ValueList list;
    for (const auto child : element.children()) {
        auto value = read(child, depth + 1);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

std::optional<Value> read(pugi::xml_node element, int depth) {
    // Bounds the recursion. The root dictionary is at depth 0, so a value 32 levels below it is
    // read and one at 33 fails the list.
    if (depth > kMaxDepth) return std::nullopt;
    const std::string_view type = element.name();
    if (type == "dict") return readDictionary(element, depth);
    if (type == "array") return readArray(element, depth);
    if (type == "integer") return Value(element.text().as_int());  // saturates
    if (type == "real") return Value(parseReal(element.child_value()));
    if (type == "true" || type == "false") return Value(type == "true");
    // Data stays as its encoded text, undecoded.
    if (type == "string" || type == "date" || type == "data") return Value(element.child_value());
    return std::nullopt;
}

/// Appends a value's element to `parent`.
struct Writer {
    pugi::xml_node parent;

    // A property list has no null, and a key needs a value.
    void operator()(std::monostate) { parent.append_child("string"); }
    void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
    void operator()(int integer) { parent.append_child("integer").text().set(integer); }
    void operator()(double real) { parent.append_child("real").text().set(formatReal(real).c_str()); }
    void operator()(const std::string& text) { parent.append_child("string").text().set(text.c_str()); }

    void operator()(const ValueList& list) {
        // The nested Writer's parent is the new element, so the items land inside it.
        Writer array{parent.append_child("array")};
        for (const Value& value : list) std::visit(array, value.variant());
    }

    void operator()(const ValueMap& map) {
        Writer dictionary{parent.append_child("dict")};
        for (const auto& [key, value] : map) {
            dictionary.parent.append_child("key").text().set(key.c_str());
            std::visit(dictionary, value.variant());
        }
    }
};

}  // namespace

std::optional<Value> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    // Without a plist element this is a null node, whose empty name fails the check below.
    const auto root = document.child("plist").first_child();
    if (std::string_view(root.name()) != "dict") return std::nullopt;
    return readDictionary(root, 0);
}

std::optional<Value> readPropertyListFile(const Path& path, std::error_code& error) {
    // A file of exactly the largest size is still read.
    const auto bytes = readFile(path, kLargestPropertyList, error);
    return bytes ? parsePropertyList(*bytes) : std::nullopt;
}

std::optional<Value> readPropertyListFile(const Path& path) {
    std::error_code ignored;
    return readPropertyListFile(path, ignored);
}

std::string formatPropertyList(const ValueMap& root) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kDoctype);
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    Writer{plist}(root);

    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

}  // namespace engine
