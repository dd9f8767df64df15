/*
 * Starts the Hercules viewer as klvtreeh, once the standard descriptors are open, so that no file
 * opened later takes their numbers.
 */
#include "klvtree/klvtree.h"

int main(int argc, char** argv) {
    kelvora::platform::open_closed_standard_descriptors();
    return kelvora::platform::run_on_host("klvtreeh", kelvora::klvtree::run_hercules, argc, argv);
}
