// A car's units and currency in the window: a new car in the desktop's
// measurement system, a currency of its own shown with the locale's
// digits and placement, and a copy of the profile on another machine
// showing the same texts.
#include <QFile>
#include <QLocale>

#include <cstdlib>
#include <optional>
#include <string>

#include "AppFixture.h"
#include "CQtLocaleSource.h"

namespace {
using CarUnitsViewTest = AppFixture;

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
 public:
  // A null `value` means the variable is to be absent, not empty. The name is kept as a bare
  // pointer, so it must outlive this object; the callers here pass string literals.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // Copied into a string at once, because the pointer from getenv may no longer hold the old
    // value after setenv or unsetenv.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  const char* m_name;
  // Empty when the variable was not set before, so the destructor removes it again; a variable set
  // to an empty text is put back as such.
  std::optional<std::string> m_old;
};

// Each pass makes a first run under another measurement locale, reads the units offered by the
// preferences dialog, then looks for them in the summary panel and in the saved profile.
TEST_F(CarUnitsViewTest, TheFirstRunTakesTheDesktopsMeasurementSystem) {
  struct Case {
    const char* locale;
    const char* distance;
    const char* volume;
    const char* economy;
  } const cases[] = {{"de_DE.UTF-8", "Kilometers", "Liters", "L/100 km"},
                     {"en_US.UTF-8", "Miles", "Gallons", "mpg"},
                     {"en_GB.UTF-8", "Miles", "Liters", "mpg (UK)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // LC_ALL outranks the single LC_ variables, so LC_MEASUREMENT would have no effect while it is
    // set.
    const ScopedEnv all("LC_ALL", nullptr);
    const ScopedEnv measurement("LC_MEASUREMENT", c.locale);
    // Settings and profile left by the previous pass would otherwise make this one a later run.
    store.Clear();
    QFile::remove(ToQString(docs + "/Untitled.cmr"));
    // The answers are queued before Start(), which runs the start-up routine and its dialogs, and
    // in the order the dialogs appear.
    driver.PressOKOnNextDialog();  // the car, "Untitled"
    CString shownDistance, shownVolume, shownEconomy;
    driver.OnNextDialog([&](CDialogDriver& d) {
      EXPECT_EQ(d.GetTemplateID(), UINT(IDD_PREFERENCES));
      shownDistance = d.GetText(IDC_DISTANCE_UNITS);
      shownVolume = d.GetText(IDC_VOLUME_UNITS);
      shownEconomy = d.GetText(IDC_ECONOMY_UNITS);
      EXPECT_TRUE(d.PressOK());
    });
    Start();
    EXPECT_EQ(shownDistance, CString(c.distance));
    EXPECT_EQ(shownVolume, CString(c.volume));
    EXPECT_EQ(shownEconomy, CString(c.economy));
    const CString average = PanelTexts()[2];
    EXPECT_GE(average.Find(CString(c.economy)), 0) << average.ToUtf8();
    // The file carries them, whatever the settings of another machine say.
    app.reset();
    // An empty store stands in while the file is read, so the units can't come from this run's
    // settings. The fixture's store is put back before ASSERT_NE, which may leave the test while
    // `elsewhere` goes out of scope.
    CMemorySettingsStore elsewhere;
    SetSettingsStore(&elsewhere);
    auto saved = CProfileFile::Read(docs + "/Untitled.cmr", nullptr, nullptr);
    SetSettingsStore(&store);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetPrefs()->GetDistanceUnits(), CString(c.distance));
    EXPECT_EQ(saved->GetPrefs()->GetVolumeUnits(), CString(c.volume));
    EXPECT_EQ(saved->GetPrefs()->GetEconomyUnits(), CString(c.economy));
    EXPECT_TRUE(driver.Unexpected().empty());
  }
}

// The page as the browser gets it: UTF-16 little-endian.
QString PageText(const CString& path) {
  QFile file(ToQString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // The size is halved because it counts bytes, while fromUtf16 wants 16-bit units.
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The locale settles the separators and the side of the sign, the currency only the sign itself:
// 30 dollars read "30,00 $" in German, 30 euros "€30.00" in US English. The amounts are never
// converted.
TEST_F(CarUnitsViewTest, ACarsCurrencyShowsWithTheLocalesDigitsAndPlacement) {
  struct Case {
    const char* locale;
    const char* currency;  // as the preferences offer it
    const char* code;
    const char16_t* cost;   // the fill-up's 30
    const char16_t* total;  // the log's 90
  } const cases[] = {
      {"de_DE", "USD ($)", "USD", u"30,00 $", u"Total 90,00 $"},
      {"en_US", "EUR (\u20ac)", "EUR", u"\u20ac30.00", u"Total \u20ac90.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const CQtLocaleSource locale{QLocale(QString::fromLatin1(c.locale))};
    SetLocaleSource(&locale);
    StartWithTheSample();
    driver.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(IDC_CURRENCY, CString(c.currency));
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_TOOLS_PREFERENCES);
    // The tree, newest first: the service visit, then the fill-up.
    EXPECT_GE(Tree().GetItemText(RecordItem(1)).Find(CString(c.cost)), 0)
        << Tree().GetItemText(RecordItem(1)).ToUtf8();
    // The fill-up's 30 and the service visit's 60 make 90.
    EXPECT_EQ(PanelTexts()[5], CString(c.total));

    const CString page = docs + "/" + c.locale + ".htm";
    driver.AnswerNextFileDialog(page);
    Command(ID_FILE_EXPORT_HTML);
    EXPECT_TRUE(PageText(page).contains(QString::fromUtf16(c.cost)));
    const CString table = docs + "/" + c.locale + ".csv";
    driver.AnswerNextFileDialog(table);
    Command(ID_FILE_EXPORT_CSV);
    QFile csv(ToQString(table));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(rows.size(), 3);
    // The currency column, then the price per volume unit (30 / 10).
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral(",currency,pricePerVolume")));
    // The first row after the header is the fill-up, and it names the currency by its code rather
    // than its sign.
    EXPECT_TRUE(rows[1].endsWith(QLatin1Char(',') + QLatin1String(c.code) + QStringLiteral(",3")))
        << rows[1].toStdString();
    EXPECT_TRUE(driver.Unexpected().empty());
    app.reset();
    // Cleared before `locale`, which lives for one pass only, is destroyed.
    SetLocaleSource(nullptr);
  }
}

// The texts of a first run are compared with those of a second one, started on a copied profile
// under another HOME with contrary settings.
TEST_F(CarUnitsViewTest, ACopyOnAnotherMachineShowsTheSameFiguresLabelsAndCurrency) {
  StartWithTheSample();
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_DISTANCE_UNITS, "Kilometers");
    d.SetText(IDC_VOLUME_UNITS, "Liters");
    d.SetText(IDC_ECONOMY_UNITS, "L/100 km");
    d.SetText(IDC_CURRENCY, "GBP (\u00a3)");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_TOOLS_PREFERENCES);
  // Taken while the first program runs, since the view goes with it.
  const std::vector<CString> panel = PanelTexts();
  const std::vector<CString> tree = Children(Tree().GetRootItem());
  // The record's numbers stay as entered and are read in the new units: 1000 to 1300 is 300 km,
  // and 10 litres / 300 * 100 = 3.33, shown as 3.3.
  EXPECT_EQ(panel[2], CString("Avg 3.3 L/100 km"));
  EXPECT_EQ(panel[5], CString(u"Total \u00a390.00"));
  app.reset();

  // Another folder on a machine that has never run the program.
  QTemporaryDir otherHome;
  ASSERT_TRUE(otherHome.isValid());
  const CString copy = FromQString(otherHome.filePath("backup/Roadster.cmr"));
  ASSERT_TRUE(QDir().mkpath(otherHome.filePath("backup")));
  ASSERT_TRUE(QFile::copy(ToQString(docs + "/Roadster.cmr"), ToQString(copy)));
  setenv("HOME", otherHome.path().toUtf8().constData(), 1);
  setenv("XDG_CONFIG_HOME", otherHome.filePath("config").toUtf8().constData(), 1);
  store.Clear();
  // These disagree with the profile on purpose: if the settings won over the file, the panel would
  // show other units and another sign.
  store.WriteProfileString("MotlogPrefs", "DistanceUnits", "Miles");
  store.WriteProfileString("MotlogPrefs", "DollarString", "$");
  // Comes after Clear(), which would wipe the last profile's entries too.
  LastProfileIs(FromQString(otherHome.filePath("backup")), "Roadster");
  Start();
  EXPECT_EQ(PanelTexts(), panel);
  EXPECT_EQ(Children(Tree().GetRootItem()), tree);
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
