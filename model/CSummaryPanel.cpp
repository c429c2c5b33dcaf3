#include "CSummaryPanel.h"

#include "CLocaleFormatter.h"

std::array<CString, CSummaryPanel::kTextCount> CSummaryPanel::Texts(CMotlogord& log) {
  const CLocaleFormatter fmt;
  const CUserPreferences& prefs = *log.GetPrefs();
  return {
      log.GetProfile()->GetName(),
      CString::Format("%s %s", prefs.GetCostPerDistanceLabel(),
                      fmt.FormatCurrency(log.GetCostPerDistance())),
      CString::Format("Avg %s %.1f", prefs.GetEconomyLabel(), log.GetEconomy()),
      CString::Format("Fuel/Mo. %s", fmt.FormatCurrency(log.GetFuelPerMonth())),
      CString::Format("Total/Mo. %s", fmt.FormatCurrency(log.GetTotalPerMonth())),
      CString::Format("Total %s", fmt.FormatCurrency(log.GetTotalCost())),
  };
}
