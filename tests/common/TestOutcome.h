#pragma once
// How a test program tells CTest what happened. GoogleTest ends with 0 when every case
// passed or was skipped, so a machine that lacks a tool or a permission would report as
// passed a case that never ran. A program with skipped cases and no failure ends with
// kSkippedExitCode instead, which tests/CMakeLists.txt declares as CTest's skip code; a
// failure still ends with GoogleTest's own non-zero code, so it is never hidden.
inline constexpr int kSkippedExitCode = 77;

// Takes RUN_ALL_TESTS()'s result and gives the program's exit code; says what was skipped.
int TestProgramExitCode(int runAllTestsResult);
