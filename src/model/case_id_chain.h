// The CaseIDs of an observed configuration: entries "ID          =c" (the CaseID cut or padded
// to 12 characters, "=" and the dependent code), shown, searched and listed in blocks of up to
// four entries of one dependent class, two blanks apart.
//
// A table of a million cases holds a million entries. They are kept in one string per
// configuration, 16 characters apart (an entry and the two blanks after it, the last entry
// without them), so that a block is a view of that string: no block is allocated, and a
// configuration of one entry keeps it inside the string itself. Reading appends the entries in
// their order of arrival; finishing the list puts them in class order (0, then 1, then other),
// keeping the order of arrival within a class. A block ends where the class changes or when it
// holds four entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Dependent classes of the CaseID entries: the finished chain holds class 0, then 1, then other.
inline constexpr int kCaseClassZero = 0;
inline constexpr int kCaseClassOne = 1;
inline constexpr int kCaseClassOther = 2;

inline constexpr std::size_t kCaseIdEntryLength = 14;
inline constexpr int kCaseIdEntriesPerBlock = 4;
inline constexpr std::size_t kCaseIdBlockLength = 62;  // 14 + 3 * (2 + 14)

// Up to four entries of one dependent class, separated by two blanks: a view of the chain.
struct CaseIdBlock {
  std::string_view text;
};

// 0 for dependent code '0', 1 for '1', 2 for anything else.
int DependentClass(char dependent_code);

class CaseIdChain {
 public:
  class Iterator {
   public:
    Iterator(const CaseIdChain& chain, std::size_t entry) : chain_(&chain), entry_(entry) {}
    CaseIdBlock operator*() const { return chain_->BlockAt(entry_); }
    Iterator& operator++() {
      entry_ += chain_->BlockEntries(entry_);
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.entry_ == b.entry_; }

   private:
    const CaseIdChain* chain_;
    std::size_t entry_;
  };

  // Appends the entry of `case_id` (its first 12 characters) with `dependent_code`.
  void Append(std::string_view case_id, char dependent_code);
  // Appends an entry made already (14 characters).
  void AppendEntry(std::string_view entry);
  // Class order (0, 1, other), the order of arrival kept within each class.
  void SortByClass();
  bool SortedByClass() const;

  std::size_t EntryCount() const { return text_.empty() ? 0 : (text_.size() + 2) / 16; }
  std::string_view Entry(std::size_t k) const {
    return std::string_view(text_).substr(16 * k, kCaseIdEntryLength);
  }
  // Characters held, for the memory guard.
  std::size_t Bytes() const { return text_.size(); }

  // The blocks, in chain order.
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, EntryCount()); }
  bool empty() const { return text_.empty(); }
  std::size_t size() const;
  CaseIdBlock operator[](std::size_t block) const;
  CaseIdBlock back() const { return (*this)[size() - 1]; }

 private:
  int ClassOf(std::size_t entry) const { return DependentClass(text_[16 * entry + 13]); }
  std::size_t BlockEntries(std::size_t first) const;
  CaseIdBlock BlockAt(std::size_t first) const;

  std::string text_;
};

// "ID          =1": the CaseID cut or padded with blanks to 12 characters, '=' and the code.
std::string MakeCaseIdEntry(std::string_view case_id, char dependent_code);

// The entries of a block in order, each "ID          =c" (14 characters).
std::vector<std::string_view> CaseIdEntries(const CaseIdBlock& block);

// The CaseID of an entry: its first 12 characters without trailing blanks.
std::string_view EntryCaseId(std::string_view entry);
// The dependent code of an entry (the character after "="), '.' when it has none.
char EntryDependentCode(std::string_view entry);

}  // namespace zel
