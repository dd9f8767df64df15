/*
 * Opens any closed standard descriptors before it starts the viewer with run_cga.
 */
#include "klvtree/klvtree.h"

int main(int argc, char** argv) {
    kelvora::platform::open_closed_standard_descriptors();
    return kelvora::platform::run_on_host("klvtree", kelvora::klvtree::run_cga, argc, argv);
}
