#include "app/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    addizione::Form1 form;
    form.start();
    return QApplication::exec();
}
