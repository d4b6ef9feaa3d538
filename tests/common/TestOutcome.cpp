#include "tests/common/TestOutcome.h"

#include <gtest/gtest.h>

#include <cstdio>

int TestProgramExitCode(int runAllTestsResult) {
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  const int skipped = tests.skipped_test_count();
  if (runAllTestsResult != 0 || skipped == 0) return runAllTestsResult;
  std::printf("%d of %d cases did not run (listed as SKIPPED above); the others passed.\n", skipped,
              tests.test_to_run_count());
  std::fflush(stdout);
  return kSkippedExitCode;
}
