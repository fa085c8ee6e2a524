// The options of one command and their parsing. Our own small interface over the argument
// parser library, so that only argument_parser.cpp knows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zel {

class ArgumentParser {
 public:
  // `name` as the help shows it ("zel minimize").
  ArgumentParser(std::string name, std::string description);
  ~ArgumentParser();
  ArgumentParser(const ArgumentParser&) = delete;
  ArgumentParser& operator=(const ArgumentParser&) = delete;

  // A required positional argument.
  void AddPositional(const std::string& name, std::string& target, const std::string& help);
  // An option taking a text ("--outcome NAME"); `value_name` names its value in the help.
  void AddText(const std::string& flags, std::string& target, const std::string& value_name,
               const std::string& help, bool required = false);
  // An option taking one of `choices`; the target holds its default.
  void AddChoice(const std::string& flags, std::string& target,
                 const std::vector<std::string>& choices, const std::string& help);
  // A number between `low` and `high`; the target holds its default.
  void AddNumber(const std::string& flags, double& target, double low, double high,
                 const std::string& value_name, const std::string& help);
  void AddWholeNumber(const std::string& flags, std::uint64_t& target,
                      const std::string& value_name, const std::string& help, bool& given);
  void AddFlag(const std::string& flags, bool& target, const std::string& help);

  enum class Outcome { kParsed, kHelp, kError };
  // `arguments` without the program's name and the command. On kError `message` says what is
  // wrong; on kHelp the caller prints Help().
  Outcome Parse(const std::vector<std::string>& arguments, std::string& message);
  std::string Help() const;

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace zel
