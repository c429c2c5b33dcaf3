#include "CSummaryPanel.h"

#include "CLocaleFormatter.h"

std::vector<CString> CSummaryPanel::Texts(CMotlogord& log) {
  const CLocaleFormatter fmt;
  const CUserPreferences& prefs = *log.GetPrefs();
  const bool form = !prefs.GetEconomyForm().IsEmpty();
  const CString economy = prefs.GetEconomyLabel();
  std::vector<CString> texts = {
      log.GetProfile()->GetName(),
      CString::Format("%s %s", prefs.GetCostPerDistanceLabel(),
                      fmt.FormatCurrency(prefs.ShowCostPerDistance(log.GetCostPerDistance()))),
      // A label such as "L/100 km" reads as a unit after the number.
      form ? CString::Format("Avg %.1f %s", prefs.ShowEconomy(log.GetEconomy()), economy)
           : CString::Format("Avg %s %.1f", economy, log.GetEconomy()),
      CString::Format("Fuel/Mo. %s", fmt.FormatCurrency(log.GetFuelPerMonth())),
      CString::Format("Total/Mo. %s", fmt.FormatCurrency(log.GetTotalPerMonth())),
      CString::Format("Total %s", fmt.FormatCurrency(log.GetTotalCost())),
  };
  if (form) {
    texts.push_back(
        CString::Format("Last %.1f %s", prefs.ShowEconomy(log.GetLastEconomy()), economy));
  }
  return texts;
}
