// motlog-cli: prints and rewrites Motlog profile files from the command line.
// It reads the user's settings (units) but never writes them, and never reads
// or writes the history file.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "CCliCommands.h"
#include "CCliError.h"
#include "CQtLocaleSource.h"
#include "CQtSettingsStore.h"
#include "Settings.h"

namespace {
const char kUsage[] =
    "Usage:\n"
    "  motlog-cli show [--json] FILE.cmr\n"
    "  motlog-cli resave IN.cmr OUT.cmr\n"
    "  motlog-cli summary FILE.cmr\n";

int Run(int argc, char** argv) {
  CLI::App app{"Reads Motlog profile files (.cmr) and prints what they hold.", "motlog-cli"};
  app.require_subcommand(1, 1);
  app.footer(kUsage);

  std::string file, in, out;
  bool json = false;
  CLI::App* show = app.add_subcommand("show", "The car profile, every record and the figures");
  show->add_flag("--json", json, "One JSON object instead of a listing");
  show->add_option("FILE", file, "Profile file")->required();
  CLI::App* resave = app.add_subcommand("resave", "Read IN and save it as OUT");
  resave->add_option("IN", in, "Profile file to read")->required();
  resave->add_option("OUT", out, "Profile file to write")->required();
  CLI::App* summary = app.add_subcommand("summary", "The six texts of the summary panel");
  summary->add_option("FILE", file, "Profile file")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "motlog-cli: " << e.what() << '\n' << kUsage;
    return CCliError::usage;
  }

  if (*show) CCliCommands::Show(file, json, std::cout);
  if (*resave) CCliCommands::Resave(in, out);
  if (*summary) CCliCommands::Summary(file, std::cout);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  CQtSettingsStore userSettings;
  CReadOnlySettingsStore settings(userSettings);
  SetSettingsStore(&settings);
  const CQtLocaleSource locale;
  SetLocaleSource(&locale);

  int status = 0;
  try {
    status = Run(argc, argv);
  } catch (const CCliError& e) {
    std::cerr << "motlog-cli: " << e.what() << '\n';
    status = e.GetStatus();
  }
  std::cout.flush();
  if (status == 0 && !std::cout) {
    std::cerr << "motlog-cli: cannot write the standard output\n";
    status = CCliError::badFile;
  }
  SetLocaleSource(nullptr);
  SetSettingsStore(nullptr);
  return status;
}
