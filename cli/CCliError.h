// A failure that ends motlog-cli with an exit status and one line on
// standard error.
#pragma once

#include <stdexcept>
#include <string>

class CCliError : public std::runtime_error {
 public:
  // skipped: motlog-cli remind left a profile that another program holds.
  enum Status { usage = 1, badFile = 2, skipped = 3 };
  CCliError(Status status, const std::string& message)
      : std::runtime_error(message), m_status(status) {}
  Status GetStatus() const { return m_status; }

 private:
  Status m_status;
};
