// The argument parser over CLI11.
#include "cli/argument_parser.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace zel {

// Wraps a CLI11 application behind the small parser interface. The Add methods register options
// bound to the caller's variables, Parse fills those variables and turns the library's exceptions
// into an outcome, and Help returns the generated text. Options have to be added before Parse, and
// their targets must live until it returns.
struct ArgumentParser::Parser {
  CLI::App app;
  Parser(const std::string& name, const std::string& description) : app(description, name) {}
};

ArgumentParser::ArgumentParser(std::string name, std::string description)
    : parser_(std::make_unique<Parser>(name, description)) {
  // Widens the column of option names in the help to 34 characters.
  parser_->app.get_formatter()->column_width(34);
}

ArgumentParser::~ArgumentParser() = default;

void ArgumentParser::AddPositional(const std::string& name, std::string& target,
                                   const std::string& help) {
  // The empty type name keeps the library's own type label out of the help.
  parser_->app.add_option(name, target, help)->required()->type_name("");
}

void ArgumentParser::AddText(const std::string& flags, std::string& target,
                             const std::string& value_name, const std::string& help,
                             bool required) {
  CLI::Option* option = parser_->app.add_option(flags, target, help)->type_name(value_name);
  if (required) option->required();
}

void ArgumentParser::AddChoice(const std::string& flags, std::string& target,
                               const std::vector<std::string>& choices, const std::string& help) {
  std::string names;
  // Joins the choices for the help: "text" and "csv" become "text|csv".
  for (const std::string& choice : choices) names += (names.empty() ? "" : "|") + choice;
  // The default shown is the target's value at this moment, so the caller sets it first. The empty
  // description hides the check's own list, which would repeat the names.
  parser_->app.add_option(flags, target, help + " (default " + target + ")")
      ->check(CLI::IsMember(choices).description(""))
      ->type_name(names);
}

void ArgumentParser::AddNumber(const std::string& flags, double& target, double low, double high,
                               const std::string& value_name, const std::string& help) {
  parser_->app.add_option(flags, target, help)
      ->check(CLI::Range(low, high).description(""))
      ->type_name(value_name)
      ->capture_default_str();
}

void ArgumentParser::AddWholeNumber(const std::string& flags, std::uint64_t& target,
                                    const std::string& value_name, const std::string& help,
                                    bool& given) {
  parser_->app
      .add_option_function<std::uint64_t>(
          flags,
          [&target, &given](const std::uint64_t& value) {
            target = value;
            given = true;
          },
          help)
      ->type_name(value_name);
}

void ArgumentParser::AddFlag(const std::string& flags, bool& target, const std::string& help) {
  parser_->app.add_flag(flags, target, help);
}

ArgumentParser::Outcome ArgumentParser::Parse(const std::vector<std::string>& arguments,
                                              std::string& message) {
  // The library takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  // The help request is itself a kind of ParseError in the library, so it has to be caught first
  // or --help would be reported as an error.
  try {
    parser_->app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return Outcome::kHelp;
  } catch (const CLI::ParseError& error) {
    message = error.what();
    return Outcome::kError;
  }
  return Outcome::kParsed;
}

std::string ArgumentParser::Help() const { return parser_->app.help(); }

}  // namespace zel
