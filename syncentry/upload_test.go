package main

import (
	"os"
	"path/filepath"
	"testing"

	"github.com/rclone/rclone/fs/rc"
)

// A share no test reaches: every case below is answered before a connection is made.
const unreachableShare = `:smb,host="127.0.0.1",port=1,user="u":share/Vault`

func TestAnUploadRefusesWhatItCannotDoSafely(t *testing.T) {
	dir := t.TempDir()
	local := filepath.Join(dir, "a.ARW")
	if err := os.WriteFile(local, []byte("raw"), 0o644); err != nil {
		t.Fatal(err)
	}
	valid := func() map[string]interface{} {
		return map[string]interface{}{"fs": unreachableShare, "remote": "CAM/a.ARW", "temporary": "CAM/a.ARW.x.tmp",
			"local": local}
	}
	cases := map[string]func(map[string]interface{}){
		"a folder, not a share":          func(in map[string]interface{}) { in["fs"] = dir },
		"no share named":                 func(in map[string]interface{}) { in["fs"] = `:smb,host="127.0.0.1":` },
		"no remote":                      func(in map[string]interface{}) { delete(in, "remote") },
		"a remote above the folder":      func(in map[string]interface{}) { in["remote"] = "../a.ARW" },
		"an absolute remote":             func(in map[string]interface{}) { in["remote"] = "/CAM/a.ARW" },
		"an unclean remote":              func(in map[string]interface{}) { in["remote"] = "CAM/../a.ARW" },
		"an empty remote":                func(in map[string]interface{}) { in["remote"] = "" },
		"a temporary in another folder":  func(in map[string]interface{}) { in["temporary"] = "a.ARW.x.tmp" },
		"the temporary is the name":      func(in map[string]interface{}) { in["temporary"] = "CAM/a.ARW" },
		"no temporary":                   func(in map[string]interface{}) { delete(in, "temporary") },
		"a local folder, not a file":     func(in map[string]interface{}) { in["local"] = dir },
		"no local file":                  func(in map[string]interface{}) { delete(in, "local") },
		"a local file that is not there": func(in map[string]interface{}) { in["local"] = filepath.Join(dir, "none") },
	}
	for name, change := range cases {
		in := valid()
		change(in)
		reply, status := call(t, "brimstow/upload", in)
		if status == 200 || status == 404 && reply["error"] == `couldn't find method "brimstow/upload"` {
			t.Errorf("%s: answered %d %v", name, status, reply)
		}
		if status >= 500 {
			t.Errorf("%s: answered %d, a failure of the share, not of the input: %v", name, status, reply)
		}
	}
}

// The names on the share are the library's back end's: the folder of the fs joined on, encoded,
// with backslashes.
func TestAnUploadNamesPathsAsTheBackEndDoes(t *testing.T) {
	cases := []struct {
		fs, remote, want string
	}{
		{`:smb,host="h":share/Vault`, "CAM/a.ARW", `Vault\CAM\a.ARW`},
		{`:smb,host="h":share/Photos/Vault`, "a.ARW", `Photos\Vault\a.ARW`},
		{`:smb,host="h":share`, "CAM/a.ARW", `CAM\a.ARW`},
		{`:smb,host="h":share/Vault`, "CAM/a:b?.ARW", "Vault\\CAM\\a\uff1ab\uff1f.ARW"},
	}
	for _, c := range cases {
		target, err := shareOf(rc.Params{"fs": c.fs})
		if err != nil {
			t.Fatalf("%s: %v", c.fs, err)
		}
		if target.share != "share" {
			t.Errorf("%s: share %q", c.fs, target.share)
		}
		if got := target.sambaPath(c.remote); got != c.want {
			t.Errorf("%s + %s: %q, want %q", c.fs, c.remote, got, c.want)
		}
	}
}
