#include "COverdueChecker.h"

#include "CMaintenanceRecord.h"
#include "CMotlogord.h"

int COverdueChecker::FindOverdue(int nMargin) {
  if (m_pLog == nullptr) return 0;
  // The highest odometer counts fill-ups only (or the floor the log carries),
  // so a service record's own reading never makes another one due.
  const float limit = m_pLog->GetMaxOdometer() + static_cast<float>(nMargin);
  int count = 0;
  for (int i = 0; i < m_pLog->GetRecordCount(); ++i) {
    CRecordBase* record = m_pLog->GetRecord(i);
    switch (record->GetType()) {
      case RECORD_FUEL:
        record->SetOverdue(FALSE);
        break;
      case RECORD_MAINTENANCE: {
        auto* service = static_cast<CMaintenanceRecord*>(record);
        service->SetOverdue(FALSE);
        // Both bits: once its task is made the request is withdrawn, and the
        // record stays quiet until the user asks again and confirms.
        if (limit > service->GetNextOdometer() && service->IsTaskRequested() &&
            service->IsTaskArmed()) {
          service->SetOverdue(TRUE);
          ++count;
        }
        break;
      }
      default:
        break;
    }
  }
  return count;
}

std::vector<int> COverdueChecker::GetOverdueIndexes() const {
  std::vector<int> indexes;
  if (m_pLog == nullptr) return indexes;
  for (int i = 0; i < m_pLog->GetRecordCount(); ++i) {
    if (m_pLog->GetRecord(i)->IsOverdue()) indexes.push_back(i);
  }
  return indexes;
}
