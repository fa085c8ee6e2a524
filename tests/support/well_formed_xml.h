// A small well-formedness check of an XML document as our writers produce it: an optional
// declaration, one root element, elements nested and closed in order, attributes quoted and
// unique, text and values without a bare "<" or "&" (only the five named and numeric
// references), no control character, valid UTF-8. Comments, CDATA and DTDs are not accepted:
// the writers write none.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zel::testing_support {

namespace well_formed_xml_detail {

// Checks a document in one pass from front to back, with a byte position that only moves forward
// and a stack of the open element names. The bytes are checked as UTF-8 first, because the name
// check accepts each byte from 0x80 up and leaves its validity to that step. Then each turn of the
// main loop takes the text before the next "<" and one tag: an opening tag pushes its name, a
// closing tag must match the top. The first problem ends the check, and its message is the result.
inline bool NameCharacter(char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':') {
    return true;
  }
  return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.');
}

inline bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three. A
    // continuation byte such as 0x80 fits no case and gives 0.
    const std::size_t length = c < 0x80         ? 1
                               : (c >> 5) == 6  ? 2
                               : (c >> 4) == 14 ? 3
                               : (c >> 3) == 30 ? 4
                                                : 0;
    // The size is tested before the continuation bytes are read, so a sequence cut off at the end
    // is refused without reading past it.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    }
    if (length == 1 && c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    i += length;
  }
  return true;
}

// Character data up to the next "<" (or, in a value, the closing quote): references checked.
inline bool CharacterData(std::string_view text, std::string& error) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Can only strike in attribute values, since text between tags is cut off before its "<".
    if (text[i] == '<') return error = "a bare < in text or a value", false;
    if (text[i] != '&') continue;
    const std::size_t end = text.find(';', i);
    if (end == std::string_view::npos) return error = "a bare &", false;
    const std::string_view name = text.substr(i + 1, end - i - 1);
    static const std::set<std::string_view> kNamed = {"amp", "lt", "gt", "quot", "apos"};
    // The size test comes first so that name[1] exists. "#65" is checked as decimal from index 1,
    // "#x41" as hexadecimal from index 2; a lone "#" is refused.
    const bool numeric =
        name.size() > 1 && name[0] == '#' &&
        name.find_first_not_of(name[1] == 'x' ? "0123456789abcdefABCDEF" : "0123456789",
                               name[1] == 'x' ? 2 : 1) == std::string_view::npos;
    if (!numeric && kNamed.count(name) == 0) {
      return error = "an unknown reference &" + std::string(name) + ";", false;
    }
    // Moves to the ";", and the loop's own step then passes it.
    i = end;
  }
  return true;
}

}  // namespace well_formed_xml_detail

// Empty when `document` is well-formed; otherwise what is wrong and where.
inline std::string XmlWellFormednessError(std::string_view document) {
  using namespace well_formed_xml_detail;
  if (!ValidUtf8(document)) return "not UTF-8, or a control character";
  std::string error;
  std::size_t at = 0;
  // Takes `at` by reference, so the message gives the zero-based position at the moment of
  // failure.
  const auto fail = [&](const std::string& what) {
    return what + " at byte " + std::to_string(at);
  };
  const auto skip_blanks = [&] {
    while (at < document.size() &&
           std::string_view(" \t\r\n").find(document[at]) != std::string_view::npos)
      ++at;
  };
  if (document.substr(0, 5) == "<?xml") {
    at = document.find("?>");
    // Returned without fail(), because `at` holds npos here and is no position.
    if (at == std::string_view::npos) return "an unclosed declaration";
    at += 2;
  }
  std::vector<std::string> open;
  bool root_seen = false;
  while (true) {
    const std::size_t next = document.find('<', at);
    // Without another "<" the count is huge and substr cuts it at the end, so trailing text is
    // still checked before the loop ends.
    const std::string_view text = document.substr(at, next - at);
    if (open.empty() && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      return fail("text outside the root element");
    }
    if (!CharacterData(text, error)) return fail(error);
    if (next == std::string_view::npos) break;
    at = next + 1;
    const bool closing = at < document.size() && document[at] == '/';
    if (closing) ++at;
    const std::size_t name_start = at;
    while (at < document.size() && NameCharacter(document[at], at == name_start)) ++at;
    const std::string name(document.substr(name_start, at - name_start));
    // Also where "<!--" and "<![CDATA[" end up, as "!" cannot start a name.
    if (name.empty()) return fail("a tag without a name");
    if (closing) {
      skip_blanks();
      if (at >= document.size() || document[at] != '>') return fail("a closing tag not closed");
      // In "<a><b></a>" the top is "b", so "a" is refused although it is open further down.
      if (open.empty() || open.back() != name) return fail("</" + name + "> closes nothing open");
      open.pop_back();
      ++at;
      continue;
    }
    // The stack alone cannot tell: after "<a/>" it is empty again, just as at the start.
    if (open.empty() && root_seen) return fail("a second root element");
    root_seen = true;
    std::set<std::string> attributes;
    while (true) {
      const std::size_t before = at;
      skip_blanks();
      if (at >= document.size()) return fail("an unclosed tag <" + name);
      // Comes before the test for a blank, because none is needed ahead of ">" or "/>".
      if (document[at] == '>' || document.substr(at, 2) == "/>") break;
      // In x="1"y="2" no blank was skipped after the first value, so `at` has not moved.
      if (at == before) return fail("attributes not apart");
      const std::size_t attribute_start = at;
      while (at < document.size() && NameCharacter(document[at], at == attribute_start)) ++at;
      const std::string attribute(document.substr(attribute_start, at - attribute_start));
      if (attribute.empty()) return fail("a bad attribute in <" + name);
      if (!attributes.insert(attribute).second) return fail("attribute " + attribute + " twice");
      skip_blanks();
      if (at >= document.size() || document[at] != '=') return fail("no = after " + attribute);
      ++at;
      skip_blanks();
      if (at >= document.size() || (document[at] != '"' && document[at] != '\'')) {
        return fail("value of " + attribute + " not quoted");
      }
      const char quote = document[at];
      // Only the same kind of quote ends the value, so the other kind may stand inside it.
      const std::size_t end = document.find(quote, at + 1);
      if (end == std::string_view::npos) return fail("value of " + attribute + " not closed");
      if (!CharacterData(document.substr(at + 1, end - at - 1), error)) return fail(error);
      at = end + 1;
    }
    // The loop above ends only at ">" or "/>", so a "/" here has its ">" behind it. Such an
    // element is complete and is not pushed.
    if (document[at] == '/') {
      at += 2;
    } else {
      open.push_back(name);
      ++at;
    }
  }
  if (!root_seen) return "no root element";
  // Names the innermost open element: for "<a><b>" that is "b".
  if (!open.empty()) return "<" + open.back() + "> never closed";
  return "";
}

}  // namespace zel::testing_support
