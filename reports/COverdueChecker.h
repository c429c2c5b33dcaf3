// COverdueChecker: which service records with a requested reminder task have
// come due by odometer reading.
#pragma once

#include <vector>

class CMotlogord;

// Distance before the next-service reading at which a service is due, in the
// log's own distance unit (never converted).
inline constexpr int OVERDUE_MARGIN = 300;

class COverdueChecker {
 public:
  // `pLog` is not owned and must outlive the checker; null checks nothing.
  explicit COverdueChecker(CMotlogord* pLog) : m_pLog(pLog) {}
  virtual ~COverdueChecker() = default;

  // Rewrites the overdue mark of every fill-up and service record: a service
  // record is marked when the log's highest odometer plus `nMargin` is
  // strictly greater than its next-service reading and both its
  // task-requested and task-armed bits are set; every other record is
  // cleared. Brings the log's figures up to date first. Returns how many
  // records it marked.
  int FindOverdue(int nMargin = OVERDUE_MARGIN);

  // The indexes of the records whose overdue mark is set, ascending; after
  // FindOverdue these are the due service records.
  std::vector<int> GetOverdueIndexes() const;

 private:
  CMotlogord* m_pLog;
};
