/*
 * Runs klvgen on the host, once closed standard descriptors are open.
 */
#include "klvgen/klvgen.h"

int main(int argc, char** argv) {
    kelvora::platform::open_closed_standard_descriptors();
    return kelvora::platform::run_on_host("klvgen", kelvora::klvgen::run, argc, argv);
}
