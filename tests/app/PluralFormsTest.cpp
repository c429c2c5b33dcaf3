// Every count the window shows takes the form its language gives it: one
// and more in English and German, and in French 0 and 1 alike. English
// takes its forms from the program's English translation, which the C
// locale and the languages without a translation of their own load too.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "AppFixture.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"
#include "CRecordFields.h"
#include "CUserPreferences.h"
#include "ShownText.h"
#include "Translation.h"

namespace {
class PluralForms : public AppFixture {
 protected:
  void TearDown() override {
    AppFixture::TearDown();
    SetUserLanguageLocale(CString());
    InstallUserLanguage();
  }
  // Shows the program in the language of `locale` from now on.
  static void Speak(const char* locale) {
    SetUserLanguageLocale(locale);
    InstallUserLanguage();
  }
};

// A text's form for `n` in the language of `locale`: German, French, else English.
template <typename Forms>
std::string InLanguage(const Forms& forms, const char* locale, int n) {
  return locale[0] == 'd' ? forms.de[n] : locale[0] == 'f' ? forms.fr[n] : forms.en[n];
}

struct CountedText {
  const char* english;  // as the sources write it, the English plural
  // The text for 0, 1 and 2 in each language.
  const char* en[3];
  const char* de[3];
  const char* fr[3];
};

const CountedText kCountedTexts[] = {
    {"%n records to add",
     {"0 records to add", "1 record to add", "2 records to add"},
     {"0 Einträge zum Hinzufügen", "1 Eintrag zum Hinzufügen", "2 Einträge zum Hinzufügen"},
     {"0 entrée à ajouter", "1 entrée à ajouter", "2 entrées à ajouter"}},
    {"%n already in the profile and left out",
     {"0 already in the profile and left out", "1 already in the profile and left out",
      "2 already in the profile and left out"},
     {"0 schon im Profil und ausgelassen", "1 schon im Profil und ausgelassen",
      "2 schon im Profil und ausgelassen"},
     {"0 déjà présente dans le profil, laissée de côté",
      "1 déjà présente dans le profil, laissée de côté",
      "2 déjà présentes dans le profil, laissées de côté"}},
    {"%n rows that cannot be read and are left out",
     {"0 rows that cannot be read and are left out", "1 row that cannot be read and is left out",
      "2 rows that cannot be read and are left out"},
     {"0 unlesbare Zeilen ausgelassen", "1 unlesbare Zeile ausgelassen",
      "2 unlesbare Zeilen ausgelassen"},
     {"0 ligne illisible laissée de côté", "1 ligne illisible laissée de côté",
      "2 lignes illisibles laissées de côté"}},
    {"%n services are due now (Tools, Service List)",
     {"0 services are due now (Tools, Service List)", "1 service is due now (Tools, Service List)",
      "2 services are due now (Tools, Service List)"},
     {"0 Wartungen sind jetzt fällig (Extras, Wartungsliste)",
      "1 Wartung ist jetzt fällig (Extras, Wartungsliste)",
      "2 Wartungen sind jetzt fällig (Extras, Wartungsliste)"},
     {"0 entretien est échu (Outils, Liste des entretiens)",
      "1 entretien est échu (Outils, Liste des entretiens)",
      "2 entretiens sont échus (Outils, Liste des entretiens)"}},
    {"%n days",
     {"0 days", "1 day", "2 days"},
     {"0 Tage", "1 Tag", "2 Tage"},
     {"0 jour", "1 jour", "2 jours"}},
    {"%n days ago",
     {"0 days ago", "1 day ago", "2 days ago"},
     {"vor 0 Tagen", "vor 1 Tag", "vor 2 Tagen"},
     {"il y a 0 jour", "il y a 1 jour", "il y a 2 jours"}},
    {"When the car reaches %1 at its pace of the last %n days",
     {"When the car reaches %1 at its pace of the last 0 days",
      "When the car reaches %1 at its pace of the last 1 day",
      "When the car reaches %1 at its pace of the last 2 days"},
     {"Der Tag, an dem das Fahrzeug %1 erreicht, bei seiner Fahrleistung der letzten 0 Tage",
      "Der Tag, an dem das Fahrzeug %1 erreicht, bei seiner Fahrleistung des letzten 1 Tages",
      "Der Tag, an dem das Fahrzeug %1 erreicht, bei seiner Fahrleistung der letzten 2 Tage"},
     {"Le jour où le véhicule atteindra %1 au rythme du dernier 0 jour",
      "Le jour où le véhicule atteindra %1 au rythme du dernier 1 jour",
      "Le jour où le véhicule atteindra %1 au rythme des 2 derniers jours"}},
    {"Average of %n tanks",
     {"Average of 0 tanks", "Average of 1 tank", "Average of 2 tanks"},
     {"Mittel über 0 Tankfüllungen", "Mittel über 1 Tankfüllung", "Mittel über 2 Tankfüllungen"},
     {"Moyenne sur 0 plein", "Moyenne sur 1 plein", "Moyenne sur 2 pleins"}},
    {"This text is too long: at most %n characters fit in this field.",
     {"This text is too long: at most 0 characters fit in this field.",
      "This text is too long: at most 1 character fits in this field.",
      "This text is too long: at most 2 characters fit in this field."},
     {"Dieser Text ist zu lang: In dieses Feld passen höchstens 0 Zeichen.",
      "Dieser Text ist zu lang: In dieses Feld passt höchstens 1 Zeichen.",
      "Dieser Text ist zu lang: In dieses Feld passen höchstens 2 Zeichen."},
     {"Ce texte est trop long\u202f: ce champ accepte au plus 0 caractère.",
      "Ce texte est trop long\u202f: ce champ accepte au plus 1 caractère.",
      "Ce texte est trop long\u202f: ce champ accepte au plus 2 caractères."}},
    // The import's and the profile reader's messages, made below the window.
    {"%n notes are longer than %1 characters and keep only their first %1 (the first of them on "
     "line %2).",
     {"0 notes are longer than %1 characters and keep only their first %1 (the first of them on "
      "line %2).",
      "1 note is longer than %1 characters and keeps only its first %1 (on line %2).",
      "2 notes are longer than %1 characters and keep only their first %1 (the first of them on "
      "line %2)."},
     {"0 Notizen sind länger als %1 Zeichen und behalten nur ihre ersten %1 (die erste davon in "
      "Zeile %2).",
      "1 Notiz ist länger als %1 Zeichen und behält nur ihre ersten %1 (in Zeile %2).",
      "2 Notizen sind länger als %1 Zeichen und behalten nur ihre ersten %1 (die erste davon in "
      "Zeile %2)."},
     {"0 note dépasse %1 caractères et ne garde que ses %1 premiers (à la ligne %2).",
      "1 note dépasse %1 caractères et ne garde que ses %1 premiers (à la ligne %2).",
      "2 notes dépassent %1 caractères et ne gardent que leurs %1 premiers (la première à la "
      "ligne %2)."}},
    {"%n bytes", {"0 bytes", "1 byte", "2 bytes"}, {"0 Bytes", "1 Byte", "2 Bytes"},
     {"0 octet", "1 octet", "2 octets"}},
    {"%n characters",
     {"0 characters", "1 character", "2 characters"},
     {"0 Zeichen", "1 Zeichen", "2 Zeichen"},
     {"0 caractère", "1 caractère", "2 caractères"}},
};

TEST_F(PluralForms, EveryCountedTextTakesTheFormOfItsCount) {
  for (const char* locale : {"C", "en_US", "es_ES", "de_DE", "fr_FR"}) {
    SCOPED_TRACE(locale);
    Speak(locale);
    for (const CountedText& text : kCountedTexts) {
      SCOPED_TRACE(text.english);
      for (int n = 0; n < 3; ++n) {
        const std::string expected = InLanguage(text, locale, n);
        EXPECT_EQ(Motlog::Tr(text.english, nullptr, n).ToUtf8(), expected) << n;
        // The window shows the messages made below it the same way.
        EXPECT_EQ(ShownToUser(text.english, n).ToUtf8(), expected) << n;
      }
    }
  }
}

// A message made below the window writes its English forms itself (the
// command line and the files): the same words as the window shows in English.
TEST_F(PluralForms, MessagesMadeBelowTheWindowSayTheirCountsInEnglishAsTheWindowDoes) {
  Speak("C");
  const std::pair<const char*, const char*> forms[] = {
      {"%n note is longer than %1 characters and keeps only its first %1 (on line %2).",
       kCountedTexts[9].english},
      {"%n byte", "%n bytes"},
      {"%n character", "%n characters"},
  };
  for (auto [one, many] : forms) {
    for (int n = 0; n < 3; ++n) {
      const CMessageText message = CMessageText::Counted(one, many, n);
      EXPECT_EQ(message.English(), message.Shown(ShownToUser).ToUtf8()) << many << " " << n;
    }
  }
}
// The warranty line of a service visit: the window names each unit the
// preferences offer in the form its number takes, and keeps the line's two
// blanks where the record brings no warranty text; a unit typed in and the
// line written without the window keep the form the program always wrote.
TEST_F(PluralForms, TheWarrantyLineNamesItsUnitInTheFormOfItsLength) {
  const struct {
    const char* units;
    const char* en[3];
    const char* de[3];
    const char* fr[3];
  } cases[] = {
      {"Months",
       {"Warranty: 0  Months", "Warranty: 1  Month", "Warranty: 2  Months"},
       {"Garantie: 0  Monate", "Garantie: 1  Monat", "Garantie: 2  Monate"},
       {"Garantie\u202f: 0  mois", "Garantie\u202f: 1  mois", "Garantie\u202f: 2  mois"}},
      {"Years",
       {"Warranty: 0  Years", "Warranty: 1  Year", "Warranty: 2  Years"},
       {"Garantie: 0  Jahre", "Garantie: 1  Jahr", "Garantie: 2  Jahre"},
       {"Garantie\u202f: 0  an", "Garantie\u202f: 1  an", "Garantie\u202f: 2  ans"}},
      {"Weeks",
       {"Warranty: 0  Weeks", "Warranty: 1  Weeks", "Warranty: 2  Weeks"},
       {"Garantie: 0  Weeks", "Garantie: 1  Weeks", "Garantie: 2  Weeks"},
       {"Garantie\u202f: 0  Weeks", "Garantie\u202f: 1  Weeks", "Garantie\u202f: 2  Weeks"}},
  };
  const CRecordField* warranty = nullptr;
  for (const CRecordField* field : CRecordFields::TreeLines(RECORD_MAINTENANCE)) {
    if (std::string_view(field->name) == "warrantyLength") warranty = field;
  }
  ASSERT_NE(warranty, nullptr);
  const CLocaleFormatter formatter;
  CUserPreferences prefs;
  CMaintenanceRecord service;
  service.InitNew();
  for (const char* locale : {"C", "de_DE", "fr_FR"}) {
    SCOPED_TRACE(locale);
    Speak(locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.units);
      prefs.SetWarrantyUnits(c.units);
      for (int n = 0; n < 3; ++n) {
        service.SetWarrantyLength(n);
        EXPECT_EQ(warranty->treeLine(service, {formatter, prefs, ShownToUser}).ToUtf8(),
                  InLanguage(c, locale, n))
            << n;
        // The command line and the files write it as the program always did.
        EXPECT_EQ(warranty->treeLine(service, {formatter, prefs, nullptr}).ToUtf8(),
                  "Warranty: " + std::to_string(n) + "  " + c.units)
            << n;
      }
    }
  }
}
}  // namespace
