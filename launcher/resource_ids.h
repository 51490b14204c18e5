/* Identifiers of the plug-in's dialog "ABOUTDLG". Plain defines for the resource compiler. */
#ifndef QUORLIN_LAUNCHER_RESOURCE_IDS_H
#define QUORLIN_LAUNCHER_RESOURCE_IDS_H

#define IDC_LABEL (-1)
#define IDC_ABOUT_GROUP 152
#define IDC_CONTACT_MAIL 153
#define IDC_HOME_PAGE 154
#define IDC_PROGRAM_PATH 155
#define IDC_BROWSE 156
#define IDC_ABOUT_TEXT 157

#endif
