/*
 * Runs run_launcher under the name helpstart, once closed standard descriptors are open.
 */
#include "klvhelp/launcher.h"

int main(int argc, char** argv) {
    kelvora::platform::open_closed_standard_descriptors();
    return kelvora::platform::run_on_host("helpstart", kelvora::klvhelp::run_launcher, argc, argv);
}
