// After a change the record tree is brought up to date with the items it
// has: what it shows must be exactly what a tree filled anew shows, on
// random sequences of fill-ups and service visits added, edited and
// deleted, with records opened and chosen in between.
#include <QScrollBar>
#include <QTreeView>

#include <random>
#include <sstream>

#include "AppFixture.h"

namespace {

// One line of the tree as the user sees it, compared as a whole. Rows() also ends its list with a
// Row that is no item, so a field's meaning depends on depth.
struct Row {
  int depth;
  CString text, tip;
  int image;
  DWORD_PTR data;
  bool expanded, selected;
  // Defaulted, so a field added to Row is compared at once; the printing operator below has to be
  // extended by hand.
  bool operator==(const Row&) const = default;
};

// GoogleTest prints the rows of a failed comparison through this operator.
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << r.depth << " [" << r.text.ToUtf8() << "] tip [" << r.tip.ToUtf8() << "] image "
             << r.image << " data " << r.data << (r.expanded ? " open" : "")
             << (r.selected ? " selected" : "");
}

class TreeUpdateTest : public AppFixture {
 protected:
  QTreeView* Widget() { return static_cast<QTreeView*>(Tree().GetWidget()); }

  // Every item in order, its lines too (made when asked for), and where
  // the view stands.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    HTREEITEM selected = Tree().GetSelectedItem();
    auto add = [&](HTREEITEM h, int depth) {
      int image = -1, same = -1;
      Tree().GetItemImage(h, image, same);
      rows.push_back({depth, Tree().GetItemText(h), Tree().GetItemToolTip(h), image,
                      Tree().GetItemData(h), Tree().IsItemExpanded(h) != FALSE, h == selected});
    };
    for (HTREEITEM root = Tree().GetRootItem(); root != nullptr;
         root = Tree().GetNextSiblingItem(root)) {
      add(root, 0);
      // Three levels are walked: the root at depth 0, records at 1, their lines at 2. Anything
      // nested deeper would go uncompared.
      for (HTREEITEM r = Tree().GetChildItem(root); r != nullptr; r = Tree().GetNextSiblingItem(r)) {
        add(r, 1);
        for (HTREEITEM d = Tree().GetChildItem(r); d != nullptr; d = Tree().GetNextSiblingItem(d)) {
          add(d, 2);
        }
      }
    }
    // Depth -1 marks the closing row: image holds the scroll position, and data is 1 or 0 for
    // whether there is a current item. A view that jumped thus fails the same comparison as a
    // wrong text.
    rows.push_back({-1, CString(), CString(), Widget()->verticalScrollBar()->value(),
                    DWORD_PTR(Widget()->currentIndex().isValid()), false, false});
    return rows;
  }

  // Every choice is drawn from rng, so a failing seed can be run again with the same records.
  std::unique_ptr<CRecordBase> RandomRecord(std::mt19937& rng) {
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Days stop at 28, which exists in every month, February included.
    const CTime date(2020 + pick(4), 1 + pick(12), 1 + pick(28), 12, 0, 0);
    // From 1000 to 40999. A fill-up starts 100 to 599 lower, so its start is never below 401.
    const float odometer = float(1000 + pick(40000));
    if (pick(3) > 0) {
      auto fill = std::make_unique<CFuelMileageRecord>();
      fill->SetDate(date);
      fill->SetStartOdometer(odometer - float(100 + pick(500)));
      fill->SetOdometer(odometer);
      fill->SetQuantity(float(1 + pick(60)));
      fill->SetCost(float(pick(9000)) / 100);
      fill->SetConditions(pick(2) ? "City" : "Highway");
      fill->SetPartialFill(pick(5) == 0);
      fill->SetStartUnknown(pick(9) == 0);
      if (pick(3) == 0) fill->SetNote(CString::Format("note %d", pick(100)));
      // Takes no arguments, so it has to follow the setters.
      fill->ComputeEconomy();
      return fill;
    }
    auto service = std::make_unique<CMaintenanceRecord>();
    service->SetDate(date);
    service->SetNextServiceDate(CTime(2025, 1 + pick(12), 1 + pick(28), 12, 0, 0));
    service->SetOdometer(odometer);
    service->SetNextOdometer(odometer + 3000);
    service->SetCost(float(pick(50000)) / 100);
    service->SetItem(pick(2) ? "Oil Change" : "Tyres, all four rotated and balanced");
    service->SetShop("Corner Garage");
    service->SetWarrantyLength(pick(24));
    if (pick(2) == 0) service->SetNote(CString::Format("note %d", pick(100)));
    return service;
  }

  // What a user may leave behind before a change: records opened, one
  // chosen, the car closed, the view scrolled.
  void UseTheTree(std::mt19937& rng) {
    // An empty log must return here, as the draws below take a remainder by this count.
    const int records = int(Children(Tree().GetRootItem()).size());
    if (records == 0) return;
    for (int k = int(rng() % 3u); k > 0; --k) {
      Tree().Expand(RecordItem(int(rng() % unsigned(records))), TVE_EXPAND);
    }
    HTREEITEM chosen = RecordItem(int(rng() % unsigned(records)));
    // Half the time the choice moves from the record to its first line.
    if (rng() % 2u == 0) chosen = Tree().GetChildItem(chosen);
    Tree().SelectItem(chosen);
    if (rng() % 8u == 0) Tree().Expand(Tree().GetRootItem(), TVE_COLLAPSE);
    QCoreApplication::processEvents();
  }
};

TEST_F(TreeUpdateTest, TheTreeAfterEveryChangeIsTheTreeFilledAnew) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    // The program of the previous seed must be gone before its profile, Random.cmr, is written
    // again.
    app.reset();
    std::mt19937 rng(seed);
    CMotlogord log;
    log.GetProfile()->InitNew();
    log.GetProfile()->SetName("Random");
    log.GetPrefs()->LoadFromSettings();
    for (int i = 0; i < 40; ++i) log.AddRecord(RandomRecord(rng));
    ASSERT_TRUE(CProfileFile::Write(docs + "/Random.cmr", log, nullptr));
    LastProfileIs(docs, "Random");
    Start();
    Frame()->GetWidget()->resize(400, 300);
    QCoreApplication::processEvents();
    int kept = 0;
    for (int step = 0; step < 40; ++step) {
      SCOPED_TRACE(step);
      UseTheTree(rng);
      HTREEITEM firstBefore = RecordItem(0);
      const int count = Log()->GetRecordCount();
      const unsigned op = rng() % 9u;
      // Of nine draws, 0 to 2 add, 3 to 5 edit, 6 and 7 delete and 8 reverses the sort. Below five
      // records the step adds, so the log never runs empty.
      if (op < 3 || count < 5) {
        Log()->AddRecord(RandomRecord(rng));
      } else if (op < 6) {
        CRecordBase* record = Log()->GetRecord(int(rng() % unsigned(count)));
        record->SetCost(record->GetCost() + 1.5f);
        // Moves the reading by -300 to +399: 5000 becomes 4700 to 5399.
        record->SetOdometer(record->GetOdometer() + float(rng() % 700u) - 300);
        if (rng() % 2u == 0) record->SetDate(CTime(2021 + int(rng() % 3u), 6, 15, 12, 0, 0));
        if (record->GetType() == RECORD_FUEL) {
          static_cast<CFuelMileageRecord*>(record)->ComputeEconomy();
        }
        // The new date or reading may belong elsewhere in the order, so the record is placed again
        // before the view is told.
        Log()->ResortRecord(record);
      } else if (op < 8) {
        Log()->DeleteRecordAt(int(rng() % unsigned(count)));
      } else {
        view->OnReverseSort();
      }
      if (op < 8) view->OnRecordsChanged();
      Settle();
      QCoreApplication::processEvents();
      // The items in place were used, not made anew.
      if (RecordItem(0) == firstBefore && firstBefore != nullptr) ++kept;
      if (rng() % 2u == 0) continue;  // a run of updates before the next look
      // The records left open stay open; otherwise the tree is a new one.
      const std::vector<Row> updated = Rows();
      // Kept as positions, because the rebuild replaces the items and their handles.
      std::vector<int> open;
      for (int n = 0; RecordItem(n) != nullptr; ++n) {
        if (Tree().IsItemExpanded(RecordItem(n))) open.push_back(n);
      }
      view->RebuildTree();
      Settle();
      for (int n : open) Tree().Expand(RecordItem(n), TVE_EXPAND);
      QCoreApplication::processEvents();
      ASSERT_EQ(updated, Rows());
    }
    // Not all 40 steps can be asked for: an add, a delete or a reversal may rightly change the
    // first record.
    EXPECT_GT(kept, 20);
  }
}

}  // namespace
