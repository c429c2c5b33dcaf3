// motlog-cli: prints and rewrites Motlog profile files from the command line.
// It reads the user's settings (units) but never writes them, and never reads
// or writes the history file.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "CCliCommands.h"
#include "CCliError.h"
#include "CProfileInput.h"
#include "CDateArgument.h"
#include "CExpenseReport.h"
#include "CGarageCommand.h"
#include "CImportCommand.h"
#include "CQtLocaleSource.h"
#include "CQtSettingsStore.h"
#include "CRecordBase.h"
#include "CRemind.h"
#include "Settings.h"
#include "UserGuide.h"

namespace {
// Printed as the footer of the help and again after a usage error. An option added in Run needs
// its line here too, because this text is kept by hand.
const char kUsage[] =
    "Usage:\n"
    "  motlog-cli show [--json] FILE.cmr\n"
    "  motlog-cli resave IN.cmr OUT.cmr\n"
    "  motlog-cli summary FILE.cmr [--units UNITS]\n"
    "  motlog-cli due [--upcoming [--json]] FILE.cmr\n"
    "  motlog-cli stats FILE.cmr [--json]\n"
    "  motlog-cli expenses FILE.cmr [--from DATE] [--to DATE] [--kind all|fuel|maintenance]\n"
    "                      [--summary totals|averages] [--layout histogram|months]\n"
    "  motlog-cli html FILE.cmr OUT.htm|-\n"
    "  motlog-cli csv FILE.cmr [--kind fuel|maintenance]\n"
    "  motlog-cli import [--format fuelio|lubelogger|fuelly|motlog|generic] IN OUT.cmr\n"
    "                    [--into EXISTING.cmr] [--map FIELD=COLUMN,...]\n"
    "                    [--date-order auto|ymd|dmy|mdy] [--decimal .|,]\n"
    "                    [--separator ,|;|tab] [--no-header] [--distance km|mi]\n"
    "                    [--volume l|gal|impgal] [--start-odometer N]\n"
    "  motlog-cli remind [PROFILE.cmr ...]\n"
    "  motlog-cli garage [--json] [--date DATE] [FOLDER|FILE.cmr ...]\n"
    "DATE is YYYY-MM-DDTHH:MM:SS in local time, or YYYY-MM-DD: the whole day.\n";

// Run looks a name up here with at() after Names() has checked the argument against the same map,
// so the check and the lookup cannot disagree.
const std::map<std::string, int> kKinds = {
    {"all", RECORD_ALL}, {"fuel", RECORD_FUEL}, {"maintenance", RECORD_MAINTENANCE}};
// For csv, which has no word for every record: when --kind is left out, Run passes RECORD_ALL
// itself.
const std::map<std::string, int> kRecordKinds = {{"fuel", RECORD_FUEL},
                                                 {"maintenance", RECORD_MAINTENANCE}};
const std::map<std::string, int> kSummaries = {{"totals", EXPENSE_TOTALS},
                                               {"averages", EXPENSE_AVERAGES}};
const std::map<std::string, int> kLayouts = {{"histogram", EXPENSE_HISTOGRAM},
                                             {"months", EXPENSE_ALL_MONTHS}};

// Only the names are accepted, not the numbers they stand for.
CLI::Validator Names(const std::map<std::string, int>& names) {
  // The keys come out in the map's sorted order, so the choices for --kind read all, fuel,
  // maintenance.
  std::vector<std::string> list;
  for (const auto& entry : names) list.push_back(entry.first);
  return CLI::IsMember(list);
}

// CLI11 takes an empty string from a validator as success and any other text as the error message.
// The parsed moment is dropped here: the option keeps its text, and Run parses it again with
// startOfDay or endOfDay, whichever the option needs.
const CLI::Validator kDate(
    [](std::string& text) {
      return CDateArgument::Parse(text, CDateArgument::startOfDay)
                 ? std::string()
                 : "not a date of the form YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS: " + text;
    },
    "DATE");

// Declares the subcommands, parses the arguments once into local variables, then calls the command
// that was named. Returns the usage status for bad arguments, the status of remind or garage as
// they give it, and 0 after the other commands. A CCliError thrown by a command passes through to
// main.
int Run(int argc, char** argv) {
  CLI::App app{"Reads Motlog profile files (.cmr) and prints what they hold.", "motlog-cli"};
  // Exactly one subcommand a run. This is what lets several of them bind the same variables (file,
  // second, json) without one getting the value meant for another.
  app.require_subcommand(1, 1);
  app.footer(kUsage);

  // The options keep references to these variables and write to them during app.parse, so they
  // must live until then; an option that is not given leaves its variable at the value set here.
  std::string file, second, from, to;
  bool json = false;
  // Its from and to are assigned only when the options are given; the defaults named in the help
  // are left to the command.
  CCliCommands::ExpenseChoice choice{};
  CLI::App* show = app.add_subcommand("show", "The car profile, every record and the figures");
  show->add_flag("--json", json, "One JSON object instead of a listing");
  show->add_option("FILE", file, "Profile file")->required();
  CLI::App* resave = app.add_subcommand("resave", "Read IN and save it as OUT");
  resave->add_option("IN", file, "Profile file to read")->required();
  resave->add_option("OUT", second, "Profile file to write")->required();
  CLI::App* summary = app.add_subcommand("summary", "The texts of the summary panel");
  summary->add_option("FILE", file, "Profile file")->required();
  std::string units;  // empty: the car's own
  summary->add_option("--units", units,
                      "Override the car's units: any of a distance (km, mi), a volume (L, gal, "
                      "UK gal, kWh) and an economy (mpg, mpg-uk, km/L, L/100km, kWh/100km, "
                      "mi/kWh), separated by commas");
  CLI::App* stats =
      app.add_subcommand("stats", "Distance, fuel, economy and costs per year and over all");
  stats->add_option("FILE", file, "Profile file")->required();
  stats->add_flag("--json", json, "One JSON object instead of a table");
  CLI::App* due = app.add_subcommand("due", "The service records that are due");
  due->add_option("FILE", file, "Profile file")->required();
  bool upcoming = false;
  due->add_flag("--upcoming", upcoming,
                "Every service to come, most urgent first, as the program's service list shows it");
  due->add_flag("--json", json, "With --upcoming: one JSON object instead of lines");
  CLI::App* expenses = app.add_subcommand("expenses", "The expense report, one line per month");
  expenses->add_option("FILE", file, "Profile file")->required();
  expenses->add_option("--from", from, "First moment counted (default: purchase date)")
      ->check(kDate);
  expenses->add_option("--to", to, "Last moment counted (default: now)")->check(kDate);
  // These defaults pass through no validator, yet they are looked up with at() below. Each must
  // therefore be a key of its map, or at() throws std::out_of_range, which main does not catch.
  std::string kind = "all", summaryText = "totals", layout = "histogram";
  expenses->add_option("--kind", kind, "all, fuel or maintenance")->check(Names(kKinds));
  expenses->add_option("--summary", summaryText, "totals or averages")->check(Names(kSummaries));
  expenses->add_option("--layout", layout, "histogram (12 months) or months (all in the span)")
      ->check(Names(kLayouts));
  CLI::App* html = app.add_subcommand("html", "Write the HTML page of the log");
  html->add_option("FILE", file, "Profile file")->required();
  html->add_option("OUT", second, "Page to write (-: standard output)")->required();
  CLI::App* csv = app.add_subcommand("csv", "The records as CSV, for a spreadsheet");
  csv->add_option("FILE", file, "Profile file")->required();
  std::string csvKind;  // empty: every record
  csv->add_option("--kind", csvKind, "fuel or maintenance (default: every record)")
      ->check(Names(kRecordKinds));

  // The options write straight into its fields. Only the format takes a detour through
  // importFormat, since its name has to be converted after the parse.
  CImportCommand::Choice import;
  std::string importFormat;
  CLI::App* importer =
      app.add_subcommand("import", "Records of another tracker's export file, into a profile");
  importer
      ->add_option("--format", importFormat,
                   "fuelio, lubelogger, fuelly, motlog or generic "
                   "(default: recognised from the headers)")
      ->check(CLI::IsMember(CImportFormat::Names()));
  importer->add_option("IN", import.in, "Export file to read")->required();
  importer->add_option("OUT", import.out, "Profile file to write")->required();
  importer->add_option("--into", import.into, "Profile to add the records to (default: a new one)");
  importer->add_option("--map", import.map,
                       "Generic CSV: FIELD=COLUMN pairs (date, odometer, quantity, cost, kind, "
                       "item, shop, note; a column by header name or number from 1)");
  importer
      ->add_option("--date-order", import.dateOrder,
                   "The order of day and month: auto (from the dates), ymd, dmy or mdy")
      ->check(CLI::IsMember({"auto", "ymd", "dmy", "mdy"}));
  importer
      ->add_option("--decimal", import.decimal,
                   "The decimal point, . or , (default: from the numbers)")
      ->check(CLI::IsMember({".", ","}));
  importer->add_option("--separator", import.separator, ", or ; or tab (default: guessed)")
      ->check(CLI::IsMember({",", ";", "tab"}));
  importer->add_flag("--no-header", import.noHeader, "Generic CSV: the first row is a record");
  importer
      ->add_option("--distance", import.distance,
                   "The unit of a file that does not say (LubeLogger, Fuelly, CSV): km or mi")
      ->check(CLI::IsMember({"km", "mi"}));
  importer
      ->add_option("--volume", import.volume,
                   "The unit of a file that does not say: l, gal or impgal")
      ->check(CLI::IsMember({"l", "gal", "impgal"}));
  // Both ends of the range count as valid: 0 and 10000000 are taken, -1 is a usage error.
  importer
      ->add_option("--start-odometer", import.startOdometer,
                   "A log of trip distances without odometers: the odometer before the first "
                   "(default 0)")
      ->check(CLI::Range(0.0, 10000000.0));

  std::vector<std::string> profiles;
  CLI::App* remind = app.add_subcommand(
      "remind",
      "Make the reminder tasks of the services that are due; exits 3 when a profile was "
      "skipped because another program has it open");
  // Takes any number of files, none included: the empty list reaches CRemind::Run, which then uses
  // DefaultProfiles().
  remind->add_option("PROFILE", profiles,
                     "Profile files (default: the last profile and every profile in the "
                     "documents folder)");

  std::vector<std::string> garageFiles;
  CLI::App* garage = app.add_subcommand(
      "garage",
      "Every car at a glance, one line per profile; exits 2 when none of them could be read");
  garage->add_flag("--json", json, "An array of one JSON object per profile instead of lines");
  std::string asOf;
  garage->add_option("--date", asOf, "The figures as of DATE (default: now)")->check(kDate);
  garage->add_option("FOLDER|FILE", garageFiles,
                     "Folders of profiles and profile files (default: the documents folder and "
                     "the profiles opened last)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so its handler has to come first, or --help would be
    // reported as a usage error. exit() prints the help and returns 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Message and usage go to the error stream, so that output redirected to a file or a pipe does
    // not receive them.
    std::cerr << "motlog-cli: " << e.what() << '\n' << kUsage;
    return CCliError::usage;
  }

  // An App converts to true when its subcommand was on the command line, so one of the branches
  // from here on is taken, and the order of the tests does not matter.
  if (*show) CCliCommands::Show(file, json, std::cout);
  if (*resave) CCliCommands::Resave(file, second);
  if (*summary) CCliCommands::Summary(file, units, std::cout);
  if (*stats) CCliCommands::Stats(file, json, std::cout);
  if (*due && upcoming) CCliCommands::Upcoming(file, json, std::cout);
  if (*due && !upcoming) {
    // The parser accepts --json for due with or without --upcoming, so the combination is refused
    // here, before Due is called.
    if (json) {
      std::cerr << "motlog-cli: --json goes with --upcoming\n" << kUsage;
      return CCliError::usage;
    }
    CCliCommands::Due(file, std::cout);
  }
  if (*expenses) {
    // A date without a time stands for the whole day: --from 2024-03-01 --to 2024-03-31 runs from
    // the start of the 1st to the end of the 31st. kDate has already refused texts that do not
    // parse.
    if (!from.empty()) choice.from = CDateArgument::Parse(from, CDateArgument::startOfDay);
    if (!to.empty()) choice.to = CDateArgument::Parse(to, CDateArgument::endOfDay);
    choice.kind = kKinds.at(kind);
    choice.summary = kSummaries.at(summaryText);
    choice.layout = kLayouts.at(layout);
    CCliCommands::Expenses(file, choice, std::cout);
  }
  if (*html) CCliCommands::Html(file, second, UserGuideUrl());
  if (*csv) {
    CCliCommands::Csv(
        file, csvKind.empty() ? static_cast<int>(RECORD_ALL) : kRecordKinds.at(csvKind), std::cout);
  }
  if (*importer) {
    // Without --format the field keeps its initial value, and the format is recognised from the
    // headers. A name that was given is one of CImportFormat::Names(), as checked in the parse.
    if (!importFormat.empty()) import.format = CImportFormat::FromName(importFormat);
    CImportCommand::Run(import, std::cout, std::cerr);
  }
  if (*remind) return CRemind::Run(profiles, std::cout, std::cerr);
  if (*garage) {
    // The result of Parse is dereferenced untested, which relies on the kDate check of the option.
    // With --date 2024-03-31 the figures are those of the end of that day. The moment is taken
    // once, so that every car is judged at the same time.
    const CTime now = asOf.empty() ? CTime::GetCurrentTime()
                                   : *CDateArgument::Parse(asOf, CDateArgument::endOfDay);
    return CGarageCommand::Run(garageFiles, json, now, std::cout, std::cerr);
  }
  return 0;
}
}  // namespace

// Installs the settings and the locale source, runs the command, and turns its result or its
// CCliError into the exit status.
int main(int argc, char** argv) {
  CQtSettingsStore userSettings;
  // Commands get the settings only through this wrapper, which keeps them from changing what the
  // user has stored. It is built on userSettings and so has to be declared after it: locals are
  // destroyed in reverse order.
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
  // Buffered output may fail only when it is written out, on a full disk for instance, so the
  // stream is flushed before its state is tested. A command that failed keeps its own status; only
  // a 0 is turned into badFile.
  std::cout.flush();
  if (status == 0 && !std::cout) {
    std::cerr << "motlog-cli: cannot write the standard output\n";
    status = CCliError::badFile;
  }
  // Reached after a caught CCliError as well, and called while the locale and settings sources are
  // still installed.
  CProfileInput::EndOfRun();
  // Both globals point to locals of main, so they are cleared before those are destroyed.
  SetLocaleSource(nullptr);
  SetSettingsStore(nullptr);
  return status;
}
