/*
 * Turns a log's figures into the lines of text for the panel. Each line joins a translated format,
 * a label and a figure, and the car's preferences convert economy and cost per distance before
 * they are formatted. Whether the car has an economy form decides the order of label and number
 * and whether a last line is added.
 */
#include "CSummaryPanel.h"

#include "CLocaleFormatter.h"

std::vector<CString> CSummaryPanel::Texts(CMotlogord& log, TextShown shown, bool localNumbers) {
  const auto T = [shown](const char* english) { return ShowText(shown, english); };
  const CLocaleFormatter fmt;
  const auto number = [&](const CString& format, const CString& label, float value) {
    return localNumbers ? fmt.FormatShown(format, label, value)
                        : CString::Format(format, label, value);
  };
  // Separate from `number` because the arguments must come in the order of the format's
  // placeholders: here the number, then the label.
  const auto numberFirst = [&](const CString& format, float value, const CString& label) {
    return localNumbers ? fmt.FormatShown(format, value, label)
                        : CString::Format(format, value, label);
  };
  const auto money = [&](double amount) { return fmt.FormatCurrency(amount, localNumbers); };
  const CUserPreferences& prefs = *log.GetPrefs();
  const bool form = !prefs.GetEconomyForm().IsEmpty();
  const CString economy = EconomyLabel(prefs, shown);
  const CString cost = CostLabel(prefs, shown);
  std::vector<CString> texts = {
      ShowProfileName(shown, log.GetProfile()->GetName()),
      // The label reads "Cost/" and the distance unit.
      CString::Format("%s %s", cost, money(prefs.ShowCostPerDistance(log.GetCostPerDistance()))),
      // A label such as "L/100 km" reads as a unit after the number.
      form ? numberFirst(T(MOTLOG_TEXT("Motlog", "Avg %.1f %s")),
                         prefs.ShowEconomy(log.GetEconomy()), economy)
           : number(T(MOTLOG_TEXT("Motlog", "Avg %s %.1f")), economy, log.GetEconomy()),
      CString::Format(T(MOTLOG_TEXT("Motlog", "Fuel/Mo. %s")), money(log.GetFuelPerMonth())),
      CString::Format(T(MOTLOG_TEXT("Motlog", "Total/Mo. %s")), money(log.GetTotalPerMonth())),
      CString::Format(T(MOTLOG_TEXT("Motlog", "Total %s")), money(log.GetTotalCost())),
  };
  // Added at the end, so the texts before it keep their places with or without a form.
  if (form) {
    texts.push_back(numberFirst(T(MOTLOG_TEXT("Motlog", "Last %.1f %s")),
                                prefs.ShowEconomy(log.GetLastEconomy()), economy));
  }
  return texts;
}

CString CSummaryPanel::CostLabel(const CUserPreferences& prefs, TextShown shown) {
  const CString label = prefs.GetCostPerDistanceLabel();
  const CString cost = ShowText(shown, label);
  // An unchanged label has no translation as a whole, so only its first five characters, "Cost/",
  // are translated and the unit is put back: "Cost/M" gives the shown "Cost/" and "M".
  if (cost != label) return cost;
  return ShowText(shown, MOTLOG_TEXT("Motlog", "Cost/")) + label.Mid(5);
}

CString CSummaryPanel::EconomyLabel(const CUserPreferences& prefs, TextShown shown) {
  // The units' letters as the language abbreviates them (KPL: km/l).
  return ShowText(shown, prefs.GetEconomyLabel());
}
