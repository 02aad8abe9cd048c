// Runs in the host before it serves the peer, whose writes then reach this listener.
ActiveSheet.Name = "Shared";
host.on("SheetChange", (sheet, cells) => console.log(`The host heard a change of ${sheet.Name}!${cells.Address()}`));
