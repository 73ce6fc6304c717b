#pragma once

#include <stdexcept>
#include <string>

#include "class/connection_failure.h"

// A failure of the class server, with the message for the learner (Russian, UTF-8).
class ClassError : public std::runtime_error {
  public:
    ClassError(ClassFailure failure, const std::string& message, std::string sqlState = {})
        : std::runtime_error(message), failure_(failure), sqlState_(std::move(sqlState)) {}

    ClassFailure Failure() const { return failure_; }
    const std::string& SqlState() const { return sqlState_; }  // "" when none was sent

  private:
    ClassFailure failure_;
    std::string sqlState_;
};
