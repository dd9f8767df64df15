#include "klvhelp/viewer.h"

int main(int argc, char** argv) {
    return kelvora::platform::run_on_host("klvhelp", kelvora::klvhelp::run, argc, argv);
}
