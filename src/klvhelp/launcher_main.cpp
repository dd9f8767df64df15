#include "klvhelp/launcher.h"

int main(int argc, char** argv) {
    return kelvora::platform::run_on_host("helpstart", kelvora::klvhelp::run_launcher, argc, argv);
}
