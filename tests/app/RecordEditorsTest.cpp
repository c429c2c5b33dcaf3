// The commands that open the record editors: the calling order, the
// defaults of a new record, and Cancel changing nothing.
#include "AppFixture.h"

namespace {
class RecordEditorsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    WriteSampleProfile(docs + "/Roadster.cmr", "Roadster");
    LastProfileIs(docs, "Roadster");
    Start();
  }
};

TEST_F(RecordEditorsTest, NewFillUpStartsAtTheHighestOdometerAndIsFiledAndSaved) {
  view->OnToggleFuel();  // hidden: adding one shows fill-ups again
  CString start;
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Add Fuel Record"));
    start = d.GetText(1027);
    d.SetText(1026, "1600");
    d.SetText(1047, "10");
    d.SetText(1052, "30");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_FUEL_RECORD);
  EXPECT_EQ(start, CString("1300"));
  ASSERT_EQ(Log()->GetRecordCount(), 3);
  EXPECT_TRUE(view->IsShowingFuel());
  EXPECT_FLOAT_EQ(Log()->GetMaxOdometer(), 1600);
  EXPECT_EQ(CProfileFile::Read(docs + "/Roadster.cmr", nullptr, nullptr)->GetRecordCount(), 3);
}

TEST_F(RecordEditorsTest, CancelledEditorsChangeNothing) {
  const std::vector<BYTE> before = Bytes(docs + "/Roadster.cmr");
  driver.PressCancelOnNextDialog();
  Command(ID_ADD_FUEL_RECORD);
  driver.PressCancelOnNextDialog();
  Command(ID_ADD_MAINTENANCE_RECORD);
  view->GetTree().SelectItem(view->GetTree().GetChildItem(view->GetTree().GetRootItem()));
  driver.PressCancelOnNextDialog();
  Command(ID_EDIT_EDIT_RECORD);
  EXPECT_EQ(driver.Dialogs().size(), 3u);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), before);
  EXPECT_FALSE(Doc()->IsModified());
}
}  // namespace
