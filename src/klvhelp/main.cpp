/*
 * Runs the viewer under the name klvhelp, once closed standard descriptors are open.
 */
#include "klvhelp/viewer.h"

int main(int argc, char** argv) {
    kelvora::platform::open_closed_standard_descriptors();
    return kelvora::platform::run_on_host("klvhelp", kelvora::klvhelp::run, argc, argv);
}
