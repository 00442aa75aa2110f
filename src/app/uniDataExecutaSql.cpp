#include "app/uniDataExecutaSql.h"

#include "business/reports/libReport.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "platform/base/traced.h"
#include "platform/data/SQLQuery.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libicons.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTime>
#include <QUuid>
#include <QVBoxLayout>

namespace ordavo {

namespace {

const QString kIni = QStringLiteral("executarsql.ini");
const QString kConfig = QStringLiteral("config");
const QString kMemoSize = QStringLiteral("memosize");

// A value as it enters the SQL text.
QString Literal(QChar type, const QVariant& value)
{
    switch (type.unicode()) {
    case 'D':
        return u'\'' + value.toDate().toString(QStringLiteral("MM/dd/yyyy")) + u'\'';
    case 'H':
        return u'\'' + value.toTime().toString(QStringLiteral("HH:mm:ss")) + u'\'';
    case 'I':
        return QString::number(value.toLongLong());
    case 'N':
        // the decimal comma of the regional text becomes the SQL point
        return QString::number(value.toDouble(), 'g', 15).replace(u',', u'.');
    default:
        return DBQuotedStr(value.toString());
    }
}

bool DefaultAsk(QChar type, const QString& label, QVariant& value)
{
    switch (type.unicode()) {
    case 'D': {
        QDateTime v;
        if (!DialogInputDate(label, label, v, QDateTime::currentDateTime())) return false;
        value = v.date();
        return true;
    }
    case 'H': {
        QDateTime v;
        if (!DialogInputTime(label, label, v, QDateTime::currentDateTime())) return false;
        value = v.time();
        return true;
    }
    case 'I': {
        int v = 0;
        if (!DialogInputInteger(label, label, 0, v)) return false;
        value = v;
        return true;
    }
    case 'N': {
        double v = 0;
        if (!DialogInputFloat(label, label, v, 0, 2)) return false;
        value = v;
        return true;
    }
    default: {
        QString v;
        if (!DialogInputString(label, label, QString(), v)) return false;
        value = v;
        return true;
    }
    }
}

} // namespace

bool ExecSQLPrepare(const QString& text, const TExecSQLAsk& ask, QString& sql, QString& error)
{
    error.clear();
    sql = text.trimmed();
    // block comments first: a token inside one is never asked
    for (qsizetype start = sql.indexOf(QStringLiteral("/*")); start >= 0; start = sql.indexOf(QStringLiteral("/*"))) {
        const qsizetype end = sql.indexOf(QStringLiteral("*/"), start + 2);
        if (end < 0) {
            sql.truncate(start);
            break;
        }
        sql.remove(start, end + 2 - start);
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = sql.indexOf(QStringLiteral(":["), from);
        if (start < 0) break;
        const qsizetype end = sql.indexOf(u']', start + 2);
        if (end < 0) break; // an unclosed token ends the processing
        const QString token = sql.mid(start, end + 1 - start);
        const QChar type = token.size() > 2 ? token.at(2).toUpper() : QChar();
        const qsizetype dash = token.indexOf(u'-');
        const QString label = dash >= 0 ? token.mid(dash + 1, token.size() - dash - 2) : QString();
        if (!QStringLiteral("DHINS").contains(type) || type.isNull()) {
            error = QStringLiteral("Parâmetro desconhecido no comando: ") + token;
            return false;
        }
        QVariant value;
        if (!ask(type, label, value)) return false;
        const QString literal = Literal(type, value);
        sql.replace(start, token.size(), literal);
        from = start + literal.size();
    }
    return true;
}

TExecSQLAsk ExecSQLDialogs()
{
    return DefaultAsk;
}

bool ExecSQLIsQuery(const QString& sql)
{
    return sql.left(6).toUpper() == QLatin1String("SELECT") || sql.left(4).toUpper() == QLatin1String("WITH");
}

// The window of the console.
class TExecSQLWindow : public QDialog {
public:
    explicit TExecSQLWindow(TExecSQL& owner);
    ~TExecSQLWindow() override;

    QListWidget* lbComandos = nullptr;
    QPlainTextEdit* meComando = nullptr;
    TDBGrid* grResult = nullptr;
    QPushButton* btExecuta = nullptr;
    QPushButton* btAdiciona = nullptr;
    QPushButton* btAltera = nullptr;
    QPushButton* btExclui = nullptr;
    QPushButton* btImprime = nullptr;
    QPushButton* btFecha = nullptr;

    void Rebuild();
    void Executa();
    void Adiciona();
    void Altera();
    void Exclui();
    void Imprime();
    void CloseResult();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TOvAbstractManager* M() const { return DBMainManager(); }
    // The description and the command of the selected entry.
    bool Selected(QString& description, QString& command) const;
    // The key of the first row with that description.
    QString KeyOf(const QString& description);

    TExecSQL& FOwner;
    std::unique_ptr<platform::data::TSQLQuery> FQuery;
    std::unique_ptr<TOvPopGrid> FPopGrid;
};

TExecSQLWindow::TExecSQLWindow(TExecSQL& owner) : FOwner(owner)
{
    setObjectName(QStringLiteral("TExecSQL"));
    setWindowTitle(QStringLiteral("Executar SQL"));
    resize(900, 550);
    auto* root = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Executar SQL"), this);
    header->setObjectName(QStringLiteral("pnHeader"));
    root->addWidget(header);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto* left = new QWidget(this);
    left->setFixedWidth(300);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(QStringLiteral("Comandos gravados (duplo clique seleciona):"), left));
    lbComandos = new QListWidget(left);
    lbComandos->setObjectName(QStringLiteral("lbComandos"));
    ll->addWidget(lbComandos, 1);
    body->addWidget(left);

    auto* right = new QWidget(this);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(new QLabel(QStringLiteral("Comando SQL:"), right));
    auto* splitter = new QSplitter(Qt::Vertical, right);
    meComando = new QPlainTextEdit(splitter);
    meComando->setObjectName(QStringLiteral("meComando"));
    grResult = new TDBGrid(splitter);
    grResult->setObjectName(QStringLiteral("grResult"));
    grResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    grResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rl->addWidget(splitter, 1);
    body->addWidget(right, 1);
    const int memo = IniLoadInteger(kIni, kConfig, kMemoSize, 150);
    splitter->setSizes({memo, 300});

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto button = [&](const char* name, const QString& caption, int icon, void (TExecSQLWindow::*handler)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(142, 40);
        SetIcon(b, icon, 24);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            (this->*handler)();
            QApplication::restoreOverrideCursor();
        });
        bottom->addWidget(b);
        return b;
    };
    btExecuta = button("btExecuta", QStringLiteral("EXECUTA F2"), 12, &TExecSQLWindow::Executa);
    btAdiciona = button("btAdiciona", QStringLiteral("ADICIONA F3"), 6, &TExecSQLWindow::Adiciona);
    btAltera = button("btAltera", QStringLiteral("ALTERA F4"), 8, &TExecSQLWindow::Altera);
    btExclui = button("btExclui", QStringLiteral("EXCLUI F5"), 10, &TExecSQLWindow::Exclui);
    btImprime = button("btImprime", QStringLiteral("IMPRIME F6"), 22, &TExecSQLWindow::Imprime);
    btFecha = new QPushButton(QStringLiteral("FECHA ESC"), this);
    btFecha->setObjectName(QStringLiteral("btFecha"));
    btFecha->setFixedSize(142, 40);
    SetIcon(btFecha, 31, 24);
    connect(btFecha, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(btFecha);
    root->addLayout(bottom);

    connect(lbComandos, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item) meComando->setPlainText(item->data(Qt::UserRole + 1).toString());
    });
    FPopGrid = std::make_unique<TOvPopGrid>();
    FPopGrid->LayoutName = QStringLiteral("grid_executasql.ini");
    FPopGrid->SetGrid(grResult);
    FPopGrid->CreateMenu();
    ApplyTheme().TitleBarCreate(this, QStringLiteral("Executar SQL"), false);
}

TExecSQLWindow::~TExecSQLWindow()
{
    grResult->SetDataSet(nullptr);
}

void TExecSQLWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2: btExecuta->click(); return;
    case Qt::Key_F3: btAdiciona->click(); return;
    case Qt::Key_F4: btAltera->click(); return;
    case Qt::Key_F5: btExclui->click(); return;
    case Qt::Key_F6: btImprime->click(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void TExecSQLWindow::Rebuild()
{
    platform::traced([&] {
        lbComandos->clear();
        auto q = M()->CreateQuery(QStringLiteral("SELECT SQL_UUID, SQL_DESCRICAO, SQL_COMANDO FROM EXECUTASQL"), true, true);
        if (!q) return;
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            const QString description = q->FieldByName(QStringLiteral("SQL_DESCRICAO")).AsString();
            const QString command = q->FieldByName(QStringLiteral("SQL_COMANDO")).AsString().trimmed();
            auto* item = new QListWidgetItem(description + u'|' + command, lbComandos);
            item->setData(Qt::UserRole, description);
            item->setData(Qt::UserRole + 1, command);
        }
    });
}

bool TExecSQLWindow::Selected(QString& description, QString& command) const
{
    QListWidgetItem* item = lbComandos->currentItem();
    if (!item || !item->isSelected()) return false;
    description = item->data(Qt::UserRole).toString();
    command = item->data(Qt::UserRole + 1).toString();
    return true;
}

QString TExecSQLWindow::KeyOf(const QString& description)
{
    auto q = M()->CreateQuery(QStringLiteral("SELECT SQL_UUID FROM EXECUTASQL WHERE SQL_DESCRICAO = :D"), true, true);
    q->ParamByName(QStringLiteral("D")).SetAsString(description);
    q->Open();
    return q->Eof() ? QString() : q->Fields()[0].AsString();
}

void TExecSQLWindow::CloseResult()
{
    grResult->SetDataSet(nullptr);
    FQuery.reset();
}

void TExecSQLWindow::Executa()
{
    platform::traced([&] {
        QString sql, error;
        const TExecSQLAsk& ask = FOwner.Ask ? FOwner.Ask : TExecSQLAsk(DefaultAsk);
        if (!ExecSQLPrepare(meComando->toPlainText(), ask, sql, error)) {
            if (!error.isEmpty()) DialogError(error);
            return;
        }
        if (ExecSQLIsQuery(sql)) {
            CloseResult();
            FQuery = M()->CreateQuery(sql, true, true);
            if (!FQuery) return;
            FQuery->Open();
            grResult->SetDataSet(FQuery.get());
            return;
        }
        qint64 rows = 0;
        if (M()->ExecuteSQL(sql, rows)) {
            QString message = QStringLiteral("Comando executado com sucesso!");
            if (rows > 0) message += QStringLiteral("\r\nLinhas afetadas: ") + QString::number(rows);
            DialogInfo(message);
        }
    });
}

void TExecSQLWindow::Adiciona()
{
    platform::traced([&] {
        const QString command = meComando->toPlainText().trimmed();
        if (command.isEmpty()) {
            DialogError(QStringLiteral("Nenhum comando no editor para adicionar!"));
            return;
        }
        QString description;
        if (!DialogInputString(QStringLiteral("Novo Comando"), QStringLiteral("Descreva o comando:"), QString(), description))
            return;
        if (description.trimmed().isEmpty()) {
            DialogError(QStringLiteral("A descrição não pode ficar em branco!"));
            return;
        }
        M()->ExecuteSQLParams(
            QStringLiteral("INSERT INTO EXECUTASQL (SQL_UUID, SQL_DESCRICAO, SQL_COMANDO) VALUES (:U, :D, :C)"),
            {QStringLiteral("U"), QStringLiteral("D"), QStringLiteral("C")},
            {QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), description, command},
            {platform::data::TFieldType::ftString, platform::data::TFieldType::ftString,
             platform::data::TFieldType::ftMemo});
        Rebuild();
    });
}

void TExecSQLWindow::Altera()
{
    platform::traced([&] {
        QString old, unused;
        if (!Selected(old, unused)) {
            DialogError(QStringLiteral("Nenhum comando selecionado ao lado para alterar!"));
            return;
        }
        const QString command = meComando->toPlainText().trimmed();
        if (command.isEmpty()) {
            DialogError(QStringLiteral("Nenhum comando no editor para alterar!"));
            return;
        }
        QString description;
        if (!DialogInputString(QStringLiteral("Alterar Comando"), QStringLiteral("Descreva o comando:"), old, description))
            return;
        if (description.trimmed().isEmpty()) {
            DialogError(QStringLiteral("A descrição não pode ficar em branco!"));
            return;
        }
        const QString key = KeyOf(old);
        if (key.isEmpty()) return;
        M()->ExecuteSQLParams(QStringLiteral("UPDATE EXECUTASQL SET SQL_DESCRICAO = :D, SQL_COMANDO = :C WHERE SQL_UUID = :U"),
                              {QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("U")}, {description, command, key},
                              {platform::data::TFieldType::ftString, platform::data::TFieldType::ftMemo,
                               platform::data::TFieldType::ftString});
        Rebuild();
    });
}

void TExecSQLWindow::Exclui()
{
    platform::traced([&] {
        QString description, unused;
        if (!Selected(description, unused)) {
            DialogError(QStringLiteral("Nenhum comando selecionado ao lado para alterar!"));
            return;
        }
        // a saved command is gone for good: ask first
        if (!DialogQuestion(QStringLiteral("Deseja excluir o comando \"") + description + QStringLiteral("\"?"))) return;
        const QString key = KeyOf(description);
        if (key.isEmpty()) return;
        M()->ExecuteSQLParams(QStringLiteral("DELETE FROM EXECUTASQL WHERE SQL_UUID = :U"), {QStringLiteral("U")}, {key},
                              {platform::data::TFieldType::ftString});
        Rebuild();
    });
}

void TExecSQLWindow::Imprime()
{
    platform::traced([&] {
        QString description, command;
        QString title = QStringLiteral("RELATÓRIO");
        if (Selected(description, command) &&
            meComando->toPlainText().trimmed().toUpper() == command.trimmed().toUpper())
            title = description;
        TOvReport report;
        report.Title = title;
        FOwner.Report = &report;
        report.CreateGridFromDBGrid(grResult, {}, {});
        FOwner.Report = nullptr;
    });
}

TExecSQL::TExecSQL() = default;
TExecSQL::~TExecSQL() = default;

QWidget* TExecSQL::Window() const
{
    return FWindow.get();
}

void TExecSQL::Executar()
{
    platform::traced([&] {
        if (!FWindow) FWindow = std::make_unique<TExecSQLWindow>(*this);
        FWindow->Rebuild();
        FWindow->exec();
        IniSaveInteger(kIni, kConfig, kMemoSize, FWindow->meComando->height());
        FWindow->CloseResult();
    });
}

TExecSQL& ExecSQL()
{
    static TExecSQL instance;
    return instance;
}

} // namespace ordavo
