// The main window from the keyboard, and the changes of a run undone: menus
// with access keys of their own (Alt+F opens File), Enter and a double click
// opening a record's editor, the Delete key asking first, and Edit, Undo and
// Redo giving back the profile file byte for byte, appointments and all.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <set>

#include "AppFixture.h"
#include "CCalendarStore.h"
#include "CFuelRecordDlg.h"
#include "CMaintenancePropertySheet.h"

namespace {
using P1 = CMaintenancePropertyPage1;

class KeyboardAndUndoTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    CTime::OverrideCurrentTime(CTime(2004, 3, 1, 9, 30, 0).GetTime());
    StartWithTheSample();
    // The profile as the program saves it (with its running highest
    // odometer reading), so that "the file before" is one it wrote.
    driver.PressOKOnNextDialog();
    Command(ID_TOOLS_PREFERENCES);
  }
  void TearDown() override {
    AppFixture::TearDown();
    CTime::OverrideCurrentTime(std::nullopt);
  }
  QWidget* Window() const { return Frame()->GetWidget(); }
  QTreeView* TreeWidget() { return static_cast<QTreeView*>(Tree().GetWidget()); }
  // Keys as a person presses them, in the window that has the focus.
  void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(Window());
    QTest::keyClick(target, key, modifiers);
    Settle();
  }
  std::vector<BYTE> Saved() const { return Bytes(docs + "/Roadster.cmr"); }
  int Appointments() const {
    return int(QDir(home.filePath("data/motlog/calendar/appointments"))
                   .entryList({"*.ics"}, QDir::Files)
                   .size());
  }
  // How many times the appointments' files hold `text`, all files together.
  int InAppointments(const QByteArray& text) const {
    const QDir folder(home.filePath("data/motlog/calendar/appointments"));
    int count = 0;
    for (const QString& name : folder.entryList({"*.ics"}, QDir::Files)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly)) count += int(file.readAll().count(text));
    }
    return count;
  }
};

TEST_F(KeyboardAndUndoTest, MenusHaveAccessKeysOfTheirOwnAndAltFOpensFile) {
  auto* bar = Window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  std::set<int> titles;
  for (QAction* menu : bar->actions()) {
    const int key = QKeySequence::mnemonic(menu->text())[0].key();
    EXPECT_TRUE(titles.insert(key).second) << menu->text().toStdString();
    std::set<int> items;
    for (QAction* item : menu->menu()->actions()) {
      if (item->isSeparator()) continue;
      const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
      ASSERT_FALSE(mnemonic.isEmpty()) << item->text().toStdString();
      EXPECT_TRUE(items.insert(int(mnemonic[0].key())).second) << item->text().toStdString();
    }
  }
  EXPECT_EQ(Frame()->GetCommandAction(ID_FILE_EXPORT_HTML)->text(), QStringLiteral("Export &HTML"));

  QMenu* file = bar->actions().first()->menu();
  Press(Window(), Qt::Key_F, Qt::AltModifier);
  EXPECT_TRUE(file->isVisible());
  file->close();

  // The Parts' keys stay; the desktop's usual ones join them.
  const struct {
    UINT command;
    const char* keys;
  } keys[] = {
      {ID_APP_EXIT, "Ctrl+Q"},  {ID_FILE_NEW_PROFILE, "Ctrl+N"}, {ID_FILE_OPEN_PROFILE, "Ctrl+O"},
      {ID_EDIT_UNDO, "Ctrl+Z"}, {ID_EDIT_REDO, "Ctrl+Shift+Z"},  {ID_EDIT_DELETE_RECORD, "Del"},
      {ID_HELP, "F1"}};
  for (const auto& k : keys) {
    EXPECT_EQ(Frame()->GetCommandAction(k.command)->shortcut(), QKeySequence(QString(k.keys)))
        << k.keys;
  }
}

TEST_F(KeyboardAndUndoTest, EnterAndADoubleClickOpenTheRecordsEditor) {
  const std::size_t shown = driver.Dialogs().size();
  Tree().SelectItem(RecordItem(1));  // the fill-up
  Press(TreeWidget(), Qt::Key_Return);
  ASSERT_EQ(driver.Dialogs().size(), shown + 1);
  EXPECT_EQ(driver.Dialogs().back(), UINT(CFuelRecordDlg::IDD));
  Tree().SelectItem(Tree().GetRootItem());
  Press(TreeWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(driver.Dialogs().back(), UINT(IDD_CAR_PROFILE));

  const QPoint onText = TreeWidget()->visualRect(Tree().GetItemIndex(RecordItem(0))).center();
  QTest::mouseDClick(TreeWidget()->viewport(), Qt::LeftButton, Qt::NoModifier, onText);
  Settle();
  EXPECT_EQ(driver.DialogCaptions().back(), CString("Edit Maintenance Record"));
  EXPECT_EQ(driver.Dialogs().size(), shown + 3);
}

TEST_F(KeyboardAndUndoTest, TheDeleteKeyAsksAndNoKeepsTheRecord) {
  const std::vector<BYTE> before = Saved();
  Tree().SelectItem(RecordItem(1));
  driver.AnswerNextMessage(IDNO);
  Press(TreeWidget(), Qt::Key_Delete);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].Find(Tree().GetItemText(RecordItem(1)).Trimmed()), -1);
  EXPECT_EQ(driver.MessageTypes()[0] & MB_TYPEMASK, UINT(MB_YESNO));
  EXPECT_NE(driver.MessageTypes()[0] & MB_DEFBUTTON2, 0u);  // Enter says No
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(Saved(), before);
  EXPECT_FALSE(Frame()->GetCommandAction(ID_EDIT_UNDO)->isEnabled());

  driver.AnswerNextMessage(IDYES);
  Press(TreeWidget(), Qt::Key_Delete);
  EXPECT_EQ(Log()->GetRecordCount(), 1);
  EXPECT_TRUE(Frame()->GetCommandAction(ID_EDIT_UNDO)->isEnabled());
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(KeyboardAndUndoTest, UndoAndRedoGiveBackTheSameFileAndAppointments) {
  const std::vector<BYTE> start = Saved();
  // An added service visit with an appointment.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(P1::IDC_ITEM, "Brakes");
    d.SetDate(P1::IDC_NEXT_DATE, CTime(2004, 10, 1, 0, 0, 0));  // asks for the appointment
    ASSERT_TRUE(d.GetCheck(P1::IDC_APPOINTMENT));
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  const std::vector<BYTE> added = Saved();
  ASSERT_EQ(Appointments(), 1);
  const auto appointmentOid = [this] {
    return static_cast<CMaintenanceRecord*>(Log()->GetRecord(Log()->GetRecordCount() - 1))
        ->GetAppointmentOid();
  };
  const DWORD oid = appointmentOid();
  // The visit moved to another next-service date: its appointment moves along.
  Tree().SelectItem(RecordItem(0));
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetDate(P1::IDC_NEXT_DATE, CTime(2004, 11, 2, 0, 0, 0));
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  const std::vector<BYTE> edited = Saved();
  ASSERT_NE(edited, added);
  EXPECT_EQ(appointmentOid(), oid) << "the same appointment";
  // And deleted, which takes its appointment along.
  Tree().SelectItem(RecordItem(0));
  driver.AnswerNextMessage(IDYES);
  Command(ID_EDIT_DELETE_RECORD);
  const std::vector<BYTE> deleted = Saved();
  EXPECT_EQ(Appointments(), 0);

  const struct {
    const std::vector<BYTE>* file;
    int appointments;
  } back[] = {{&edited, 1}, {&added, 1}, {&start, 0}};
  for (const auto& b : back) {
    Press(Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Saved(), *b.file);
    EXPECT_EQ(Appointments(), b.appointments);
    if (b.appointments == 1) {
      EXPECT_EQ(appointmentOid(), oid);
    }
    EXPECT_EQ(CProfileFile::Store(*Log()), *b.file);  // the log in memory too
  }
  EXPECT_FALSE(Frame()->GetCommandAction(ID_EDIT_UNDO)->isEnabled());
  // Redo by the desktop's key, or by Ctrl+Y as on other systems.
  const struct {
    const std::vector<BYTE>* file;
    int appointments;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } forward[] = {{&added, 1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                 {&edited, 1, Qt::Key_Y, Qt::ControlModifier},
                 {&deleted, 0, Qt::Key_Y, Qt::ControlModifier}};
  for (const auto& f : forward) {
    Press(Window(), f.key, f.modifiers);
    EXPECT_EQ(Saved(), *f.file);
    EXPECT_EQ(Appointments(), f.appointments);
  }
  EXPECT_FALSE(Frame()->GetCommandAction(ID_EDIT_REDO)->isEnabled());
  // An appointment made again is the one the record names, on its date.
  Command(ID_EDIT_UNDO);
  auto* record = static_cast<CMaintenanceRecord*>(Log()->GetRecord(Log()->GetRecordCount() - 1));
  CCalendarStore calendar(FromQString(home.filePath("data/motlog/calendar")));
  ASSERT_TRUE(calendar.Open());
  const auto appointment = calendar.GetItemFromOid(record->GetAppointmentOid());
  ASSERT_NE(appointment, nullptr);
  const tm next = record->GetNextServiceDate().GetLocalTm();
  EXPECT_EQ(appointment->GetStart(),
            CTime(next.tm_year + 1900, next.tm_mon + 1, next.tm_mday, 0, 0, 0));
  EXPECT_TRUE(appointment->IsAllDay());
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(KeyboardAndUndoTest, UndoAndRedoOfADeleteTouchOnlyTheVisitsEventInAFileItShares) {
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(P1::IDC_ITEM, "Brakes");
    d.SetDate(P1::IDC_NEXT_DATE, CTime(2004, 10, 1, 0, 0, 0));  // asks for the appointment
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  auto* record = static_cast<CMaintenanceRecord*>(Log()->GetRecord(Log()->GetRecordCount() - 1));
  const QByteArray ours = "UID:motlog-" + QByteArray::number(record->GetAppointmentOid());
  // A sync tool files it in one file with another program's event.
  const QDir folder(home.filePath("data/motlog/calendar/appointments"));
  const QString own = folder.filePath(QString::number(record->GetAppointmentOid()) + ".ics");
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  ASSERT_TRUE(QFile::remove(own));
  text.insert(text.lastIndexOf("END:VCALENDAR"),
              "BEGIN:VEVENT\r\nUID:dentist@example.org\r\nDTSTAMP:20040301T080000Z\r\n"
              "DTSTART:20040305T090000Z\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n");
  QFile shared(folder.filePath("shared.ics"));
  ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
  shared.write(text);
  shared.close();

  Tree().SelectItem(RecordItem(0));
  driver.AnswerNextMessage(IDYES);
  Command(ID_EDIT_DELETE_RECORD);
  const struct {
    int command;
    int ours;
  } steps[] = {{0, 0}, {ID_EDIT_UNDO, 1}, {ID_EDIT_REDO, 0}, {ID_EDIT_UNDO, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    if (step.command != 0) Command(UINT(step.command));
    EXPECT_EQ(InAppointments(ours), step.ours);
    EXPECT_EQ(InAppointments("UID:dentist@example.org"), 1) << "the other event, once";
  }
  EXPECT_TRUE(QFile::exists(folder.filePath("shared.ics")));
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(KeyboardAndUndoTest, UndoOfACarProfileEditGoesBackToTheOldFile) {
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, "Tourer");
    d.SetText(IDC_CAR_MODEL, "Tourer");
    EXPECT_TRUE(d.PressOK());
  });
  const std::vector<BYTE> before = Saved();
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(Setting("ProfileName"), CString("Tourer"));
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(Log()->GetProfile()->GetModel(), CString("Roadster"));
  EXPECT_EQ(Saved(), before);
  // Opening another profile forgets the changes of this one.
  Command(ID_EDIT_REDO);
  EXPECT_EQ(Setting("ProfileName"), CString("Tourer"));
  driver.AnswerNextFileDialog(docs + "/Roadster.cmr");
  Command(ID_FILE_OPEN_PROFILE);
  EXPECT_FALSE(Frame()->GetCommandAction(ID_EDIT_UNDO)->isEnabled());
}
}  // namespace

// A step starts from the profile as it stands when its change begins: after
// anything that changed it since the last step (a change that is no step of
// its own, saved or not, or a step undone), undo gives back that profile,
// not the end of the step before.
TEST_F(KeyboardAndUndoTest, AStepStartsFromWhatChangedSinceTheLastStep) {
  // The fill-up's cost changed in its dialog (the fill-up is the older record).
  const auto editCost = [this](int cost) {
    Tree().SelectItem(RecordItem(1));
    driver.OnNextDialog([cost](CDialogDriver& d) {
      d.SetText(CFuelRecordDlg::IDC_FUEL_COST, CString::Format("%d", cost));
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_EDIT_EDIT_RECORD);
  };
  const auto visit = [this] { return Log()->GetRecord(1); };
  const struct {
    const char* between;
    std::function<void()> change;
  } cases[] = {
      {"nothing", [] {}},
      {"a visit's cost and the after-change routine",
       [&] {
         visit()->SetCost(visit()->GetCost() + 1);
         view->OnRecordsChanged();
       }},
      {"a visit's cost, the figures recomputed, not saved",
       [&] {
         visit()->SetCost(visit()->GetCost() + 1);
         Log()->Invalidate();
       }},
      {"a step undone",
       [&] {
         editCost(99);
         Command(ID_EDIT_UNDO);
       }},
  };
  int cost = 40;
  for (const auto& c : cases) {
    editCost(cost++);
    c.change();
    const std::vector<BYTE> between = CProfileFile::Store(*Log());
    editCost(cost++);
    ASSERT_NE(CProfileFile::Store(*Log()), between) << c.between;
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(CProfileFile::Store(*Log()), between) << c.between;
    EXPECT_EQ(Saved(), between) << c.between;
  }
  EXPECT_TRUE(driver.AllUsed());
  EXPECT_TRUE(driver.Unexpected().empty());
}
