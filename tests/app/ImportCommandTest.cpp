// File -> Import...: the file dialog, the import dialog with its counts,
// rows that cannot be read and column mapping, and the records merged and
// saved only when the user presses Import.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "AppFixture.h"
#include "CImportDlg.h"

namespace {
const CString kImport = CString(MOTLOG_TEST_DATA "/import/");

class ImportCommandTest : public AppFixture {
 protected:
  // The sample profile: a fill-up on 5 March 2003 and a service visit on 20 April 2003.
  void SetUp() override {
    AppFixture::SetUp();
    StartWithTheSample();
    saved = Bytes(docs + "/Roadster.cmr");
  }
  void TearDown() override {
    CImportDlg::SetDriver(nullptr);
    AppFixture::TearDown();
  }
  // Imports `fixture`, handing the dialog to `look` and pressing Import
  // when it returns true.
  void Import(const char* fixture, std::function<bool(CImportDlg&)> look) {
    CImportDlg::SetDriver(
        [look](CImportDlg& d) { return look(d) ? QDialog::Accepted : QDialog::Rejected; });
    driver.AnswerNextFileDialog(kImport + fixture);
    Command(ID_FILE_IMPORT);
  }
  std::unique_ptr<CMotlogord> SavedLog() {
    CProfileFile::Status status{};
    std::string error;
    return CProfileFile::Read(docs + "/Roadster.cmr", &status, &error);
  }
  std::vector<BYTE> saved;
};

TEST_F(ImportCommandTest, TheDialogShowsWhatComesAndNothingIsSavedUntilImport) {
  int shown = 0;
  Import("fuelio-golf.csv", [&](CImportDlg& d) {
    ++shown;
    EXPECT_EQ(d.FormatBox()->currentText(), QStringLiteral("Fuelio export"));
    EXPECT_FALSE(d.ColumnBox("date")->isEnabled());
    EXPECT_EQ(d.Summary(), QStringLiteral("6 records to add, 0 already in the profile and left "
                                          "out, 2 rows that cannot be read and are left out:"));
    EXPECT_EQ(d.ProblemList()->count(), 2);
    EXPECT_EQ(d.ProblemList()->item(0)->text(),
              QStringLiteral("Line 8: the fuel quantity \"12x\" is not a number"));
    EXPECT_EQ(d.RecordPreview()->rowCount(), 6);
    EXPECT_TRUE(d.ImportButton()->isEnabled());
    // The file is read as nothing is saved: the profile is as it was.
    EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), saved);
    return false;  // Cancel
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), saved);

  Import("fuelio-golf.csv", [](CImportDlg&) { return true; });
  EXPECT_EQ(Log()->GetRecordCount(), 8);
  EXPECT_FALSE(Doc()->IsModified());
  const auto onDisk = SavedLog();
  ASSERT_NE(onDisk, nullptr);
  EXPECT_EQ(onDisk->GetRecordCount(), 8);
  // The Roadster counts miles: the file's kilometres are converted.
  EXPECT_NEAR(onDisk->GetRecord(2)->GetOdometer(), 45210 / 1.609344, 0.01);

  // Edit, Undo takes the import back as a whole, Redo brings it again.
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(SavedLog()->GetRecordCount(), 2);
  Command(ID_EDIT_REDO);
  EXPECT_EQ(Log()->GetRecordCount(), 8);

  // Again: everything is a duplicate, and Import cannot be pressed.
  Import("fuelio-golf.csv", [](CImportDlg& d) {
    EXPECT_TRUE(
        d.Summary().startsWith(QStringLiteral("0 records to add, 6 already in the profile")));
    EXPECT_FALSE(d.ImportButton()->isEnabled());
    return false;
  });
  EXPECT_EQ(Log()->GetRecordCount(), 8);
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(ImportCommandTest, AGenericCsvIsMappedWithAPreviewOfItsRows) {
  Import("generic-semicolon.csv", [](CImportDlg& d) {
    EXPECT_EQ(d.FormatBox()->currentText(), QStringLiteral("CSV, with the columns chosen below"));
    EXPECT_TRUE(d.ColumnBox("date")->isEnabled());
    // The separator and the decimal comma come from the file.
    EXPECT_EQ(d.SeparatorBox()->currentText(), QStringLiteral("From the first line"));
    EXPECT_EQ(d.FilePreview()->rowCount(), 4);
    EXPECT_EQ(d.FilePreview()->item(0, 1)->text(), QStringLiteral("Kilometerstand"));
    // Nothing names a date column the dialog knows: the user chooses.
    EXPECT_EQ(d.Summary(), QStringLiteral("Choose the column that holds the dates."));
    EXPECT_FALSE(d.ImportButton()->isEnabled());
    d.ColumnBox("date")->setCurrentIndex(1);
    d.ColumnBox("odometer")->setCurrentIndex(2);
    d.ColumnBox("quantity")->setCurrentIndex(3);
    d.ColumnBox("cost")->setCurrentIndex(4);
    d.ColumnBox("item")->setCurrentIndex(6);
    d.ColumnBox("shop")->setCurrentIndex(7);
    EXPECT_EQ(d.Summary(), QStringLiteral("3 records to add, 0 already in the profile and left "
                                          "out, 0 rows that cannot be read and are left out:"));
    // The file does not say its units: the dialog says which it takes.
    EXPECT_EQ(d.ProblemList()->item(0)->text(),
              QStringLiteral("The file: the file does not say its units: its distances are "
                             "taken as Miles and its volumes as Gallons"));
    // With a decimal point, "68,85" is no number, and a file of which no row
    // can be read cannot be imported.
    d.DecimalBox()->setCurrentIndex(1);
    EXPECT_EQ(d.Summary(),
              QStringLiteral("No row of the file can be read; line 2: the cost \"68,85\" is not a "
                             "number"));
    EXPECT_EQ(d.ProblemList()->count(), 3);
    EXPECT_FALSE(d.ImportButton()->isEnabled());
    d.DecimalBox()->setCurrentIndex(0);
    d.DistanceBox()->setCurrentIndex(1);
    d.VolumeBox()->setCurrentIndex(1);
    EXPECT_EQ(d.Summary(), QStringLiteral("3 records to add, 0 already in the profile and left "
                                          "out, 0 rows that cannot be read and are left out."));
    EXPECT_EQ(d.RecordPreview()->item(2, 5)->text(), QStringLiteral("Jahresinspektion"));
    return true;
  });
  ASSERT_EQ(Log()->GetRecordCount(), 5);
  const auto onDisk = SavedLog();
  ASSERT_NE(onDisk, nullptr);
  EXPECT_EQ(onDisk->GetRecordCount(), 5);
  EXPECT_EQ(dynamic_cast<CMaintenanceRecord*>(onDisk->GetRecord(4))->GetShop(),
            CString("Autohaus Berger"));
}

TEST_F(ImportCommandTest, DatesThatReadBothWaysAreShownBothWaysUntilTheUserChooses) {
  Import("lubelogger-ambiguous-dates.csv", [](CImportDlg& d) {
    EXPECT_EQ(d.Summary(),
              QStringLiteral("The dates can be read day first or month first (03/01/2026, ...), "
                             "and nothing in the file tells which: choose the order of day and "
                             "month."));
    EXPECT_FALSE(d.ImportButton()->isEnabled());
    EXPECT_FALSE(d.DateReadings()->isHidden());
    EXPECT_EQ(d.DateReadings()->rowCount(), 3);
    const QString first[] = {QStringLiteral("03/01/2026"), QStringLiteral("2026-01-03"),
                             QStringLiteral("2026-03-01")};
    for (int c = 0; c < 3; ++c) EXPECT_EQ(d.DateReadings()->item(0, c)->text(), first[c]);
    d.DateOrderBox()->setCurrentIndex(2);  // day, month, year
    EXPECT_TRUE(d.DateReadings()->isHidden());
    EXPECT_TRUE(d.Summary().startsWith(QStringLiteral("3 records to add")));
    // The preview shows the date as the locale writes it.
    EXPECT_EQ(d.RecordPreview()->item(1, 0)->text(), QStringLiteral("2/4/2026"));
    return true;
  });
  ASSERT_EQ(Log()->GetRecordCount(), 5);
  EXPECT_EQ(SavedLog()->GetRecord(3)->GetDate().GetMonth(), 2);
}

TEST_F(ImportCommandTest, OlderFillUpsMergedBeforeTheProfilesOwnGiveItItsRealStart) {
  // The sample's fill-up of 5 March 2003 started at 1000 and ended at 1300;
  // a fill-up of 1 March at 1200 comes in before it.
  const QString path = home.filePath(QStringLiteral("older.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\n"
      "2/20/2003,1100,5,10,0,True,False,,\n3/1/2003,1200,4,8,0,True,False,,\n");
  file.close();
  CImportDlg::SetDriver([](CImportDlg&) { return QDialog::Accepted; });
  driver.AnswerNextFileDialog(FromQString(path));
  Command(ID_FILE_IMPORT);
  ASSERT_EQ(Log()->GetRecordCount(), 4);
  const auto onDisk = SavedLog();
  const auto* own = dynamic_cast<const CFuelMileageRecord*>(onDisk->GetRecord(2));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetStartOdometer(), 1200);  // saved, not only shown
  EXPECT_FLOAT_EQ(onDisk->GetEconomy(), (100.f + 100) / (4 + 10));
}

TEST_F(ImportCommandTest, AFileThatCannotBeReadIsNamedAndNothingChanges) {
  bool shown = false;
  CImportDlg::SetDriver([&](CImportDlg&) {
    shown = true;
    return QDialog::Accepted;
  });
  driver.AnswerNextFileDialog(FromQString(home.path()));  // a folder
  Command(ID_FILE_IMPORT);
  EXPECT_FALSE(shown);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].Find(CString("Unable to import ") + FromQString(home.path())), 0);
  driver.AnswerNextFileDialog(CString());  // cancelled
  Command(ID_FILE_IMPORT);
  EXPECT_FALSE(shown);
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), saved);
}

// An import that would make the profile larger than the program opens is
// refused with the reason before anything changes: not the log, not its
// file. (The limit is lowered here; it is 256 MiB.)
TEST_F(ImportCommandTest, AnImportThatWouldMakeTheProfileTooLargeToOpenIsRefused) {
  CProfileFile::OverrideMaxFileBytes(saved.size() + 100);  // room for one fill-up, not six
  Import("fuelio-golf.csv", [](CImportDlg&) { return true; });
  CProfileFile::OverrideMaxFileBytes(std::nullopt);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0],
            CString("Unable to import ") + kImport +
                "fuelio-golf.csv\nThe profile would become too large to open again: nothing was "
                "added.");
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), saved);
  EXPECT_FALSE(view->CanUndo());

  // Within the limit, the same import goes through.
  Import("fuelio-golf.csv", [](CImportDlg&) { return true; });
  EXPECT_EQ(Log()->GetRecordCount(), 8);
  EXPECT_EQ(SavedLog()->GetRecordCount(), 8);
}
}  // namespace
