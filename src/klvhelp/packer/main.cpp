/*
 * Hands the command line to run_packer under the name helppack.
 */
#include "klvhelp/packer/packer.h"

int main(int argc, char** argv) {
    return kelvora::platform::run_on_host("helppack", kelvora::klvhelp::run_packer, argc, argv);
}
