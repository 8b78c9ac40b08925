#pragma once
// What every test program sets up once its application exists, then runs its
// tests: a program folder of the run for what a test writes outside its
// fixture's folder, no wait for the disk (a test's files are thrown away),
// quick password hashes, and the screen registry put back after each test.
// The caller installs the box responder its tests expect and has GoogleTest
// read its arguments first.

namespace testing_support {

int RunTestsOfProgram();

}  // namespace testing_support
