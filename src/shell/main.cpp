/*
 * Runs the shell under the name klv and returns its exit status.
 */
#include "shell/klv.h"

int main(int argc, char** argv) {
    return kelvora::platform::run_on_host("klv", kelvora::shell::run, argc, argv);
}
