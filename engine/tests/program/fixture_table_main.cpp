// The fixture table as a program of its own, run by the shared runtime (host options, input
// scripts, headless runs), like the real table programs.
#include "engine/tests/fixture/fixture_table.h"
#include "platform/runtime.h"

int main(int argc, char** argv) {
  return pc::run_program(argc, argv, "fixture_table", engine::fixture::run_fixture_table);
}
