#include "Cli.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zelvorn-cli");
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = zelvorn::cli::RunCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return status;
}
