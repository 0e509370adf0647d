/*
 * Hands the command line to run_tests and exits with its result.
 */
#include "run_tests.h"

int main(int argc, char** argv)
{
    return kivo::test::run_tests(argc, argv);
}
