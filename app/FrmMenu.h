#pragma once

#include "net/FtpUploader.h"
#include "net/Session.h"
#include "net/SiteAccess.h"

#include <QHash>
#include <QMainWindow>
#include <QSize>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QFrame;
class TFrmAguardeResposta;
class TFrmVisualizadorRelatorios;

// The main window: the menu through which every command is reached, the
// strip with the two shortcut buttons and the status bar naming the operator.
// It owns the session (login identity and line lists) and the site access
// that every request goes through.
class TFrmMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMenu(QWidget* parent = nullptr);
    ~TFrmMenu() override;

    Session& session() { return m_session; }

    // Replaces the site access (tests hand a scripted one); the window keeps
    // ownership of what it is given.
    void setSiteAccess(std::unique_ptr<SiteAccess> site);
    SiteAccess* siteAccess() const { return m_site.get(); }

    // Requests of the server scripts; false means the operator has been told.
    bool GetSite(const QString& suffix, ResponseLines& lines);
    bool LogarOperador(const QString& card, const QString& digest);

    // Stores a file on the service's FTP account; false when the upload
    // failed, and then the operator has been told why.
    bool UploadFile(const QString& localPath, const QString& remoteName);
    // Submits a request packet built from the form's controls (see
    // net/RequestPacket.h). No command of the menu calls it.
    void Solicitar(const QString& proc, const QString& description, QWidget* form);
    FtpUploader& ftpUploader() { return m_ftp; }

    // Applies the operator's permission lines to the menu.
    void FormShow();

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    // The profile panel (2) widens to show its whole text, up to the room
    // the window's first width leaves; a longer text ends with "…" and shows
    // whole as the panel's tooltip.
    static constexpr int kProfilePanelMaxWidth = 140;

    // The menu item actions in menu order (submenus by their menu action).
    const QList<QAction*>& menuItems() const { return m_items; }
    QAction* menuItem(const QString& name) const { return m_byName.value(name); }
    // The names of the items shown now, in menu order.
    QStringList visibleItemNames() const;

    // Runs the command of a menu item as if it were chosen.
    void trigger(const QString& name);

    // The window's outer size, frame included.
    static constexpr QSize kOuterSize{597, 480};

public slots:
    void SolicitaesporMsAno1Click();
    void ExtratodeComprasdoAssociadoTodos1Click();
    void ExtratodeComprasdoAssociadoporAssociado1Click();
    void ExtratodeComprasporConveniadoTodos1Click();
    void ExtratodeComprasporconveniadoporConveniado1Click();
    void SintticodeComprasdaAssociaoporAssociado1Click();
    void RelatriodeCaixaporData1Click();
    void SintticodeComprasdaAssociaoporConveniado1Click();
    void ComprovanteVendaEstorno1Click();
    void Associados2Click();
    void Bloqueados1Click();
    void Ativos1Click();
    void Todos1Click();
    void Bloqueados2Click();
    void Ativos2Click();
    void Todos2Click();
    void TrocardeOperador1Click();
    void ParametrosdeInicializao1Click();
    void Visualizador1Click();
    void ArquivodeExportaoparaFolhadePagamento1Click();
    void Sair1Click();
    void BotCaixaClick();
    void BotParIniClick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void createMenu();
    void createButtons();
    void createStatusBar();
    void connectCommand(QAction* item);
    // Runs a command, then gives the focus back to this window (a closed
    // preview or dialog leaves no window active otherwise).
    void runCommand(void (TFrmMenu::*handler)());
    // Once the window manager has put its frame around the window, the
    // client area shrinks so that the frame and all is kOuterSize.
    void fitOuterSize();

    Session m_session;
    std::unique_ptr<TFrmAguardeResposta> m_wait;
    std::unique_ptr<TFrmVisualizadorRelatorios> m_viewer;
    std::unique_ptr<SiteAccess> m_site;
    FtpUploader m_ftp;
    QList<QAction*> m_items;
    QHash<QString, QAction*> m_byName;
    QFrame* m_pnlBotoes = nullptr;
    QToolButton* m_botCaixa = nullptr;
    QToolButton* m_botParIni = nullptr;
    QList<QLabel*> m_panels;
    QStringList m_panelTexts; // whole, as set; a panel may show less
    bool m_outerSizeFitted = false;
};
