#pragma once

// The flight recorder: a ring of the latest records, kept only while a host has it open.

#include <cstddef>
#include <vector>

#include "platform/base/Trace.h"

namespace Trasko {

struct Record {
  Fenwa::SourceLocation where;
  Fenwa::String text;
};

// Starts an empty ring of `capacity` records.
void open(std::size_t capacity);
void close();
bool isOpen();

// Oldest first.
std::vector<Record> records();

void append(Fenwa::SourceLocation where, fmt::string_view format, fmt::format_args args);

// Formats nothing unless the ring is open.
template <class... Args>
void record(Kel::TraceFormat<Args...> format, const Args&... args) {
  if (isOpen()) append(format.where, format.format, fmt::make_format_args(args...));
}

}  // namespace Trasko
