// Signatures of the file types.
#include "data/file_signatures.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/gauss_format.h"
#include "data/little_endian.h"
#include "data/lotus_records.h"
#include "data/portable_text.h"
#include "data/stata_format.h"

namespace zel {
namespace {

std::string_view AsText(FileHead head) {
  return {reinterpret_cast<const char*>(head.data()), head.size()};
}

// Where the portable signature stands in the text of the first lines: after 200 bytes of
// splash strings and a 256-byte character table.
constexpr std::size_t kPortableSignatureAt = 456;
constexpr std::string_view kPortableSignature = "SPSSPORT";

}  // namespace

bool IsGaussSignature(FileHead head) {
  return head.size() >= 2 && LittleU16(head.data()) == kGaussSignature;
}

bool IsLotusSignature(FileHead head) {
  return head.size() >= 6 && LittleU16(head.data()) == kLotusBof && LittleU16(head.data() + 2) == 2;
}

bool IsStataSignature(FileHead head) {
  if (AsText(head).starts_with(kStataTag)) return true;
  if (head.size() < 4) return false;
  static constexpr std::uint8_t kReleases[] = {102, 103, 104, 105, 108, 110,
                                               111, 112, 113, 114, 115};
  const bool known =
      std::find(std::begin(kReleases), std::end(kReleases), head[0]) != std::end(kReleases);
  // Byte order 1 is high byte first, 2 low byte first.
  return known && (head[1] == 1 || head[1] == 2);
}

bool IsPortableSignature(FileHead head) {
  // The lines as the reader sees them: cut or filled with blanks to 80 columns.
  std::string text;
  std::string_view rest = AsText(head);
  while (text.size() < kPortableSignatureAt + kPortableSignature.size() && !rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string column_line(line.substr(0, kPortableLineWidth));
    column_line.resize(kPortableLineWidth, ' ');
    text += column_line;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return text.size() >= kPortableSignatureAt + kPortableSignature.size() &&
         std::string_view(text).substr(kPortableSignatureAt, kPortableSignature.size()) ==
             kPortableSignature;
}

bool IsSpssSystemSignature(FileHead head) {
  const std::string_view text = AsText(head);
  return text.starts_with("$FL2") || text.starts_with("$FL3");
}

}  // namespace zel
