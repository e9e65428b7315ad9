// The fixture table as a program of its own, run by the shared runtime (host options, input
// scripts, headless runs), like the real table programs.
#include "engine/table_program.h"
#include "engine/tests/fixture/fixture_table.h"
#include "platform/runtime.h"

namespace {

void run_fixture(pc::Machine& m) {
  static engine::fixture::FixtureTable table;
  static engine::fixture::FixtureRules rules;
  engine::run_table(m, table.profile, &rules);
}

}  // namespace

int main(int argc, char** argv) { return pc::run_program(argc, argv, "fixture_table", run_fixture); }
